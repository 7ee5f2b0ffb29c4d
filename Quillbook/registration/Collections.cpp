/*
 * Registers the extension classes and commands for equivalent dimensions, lists and loops. A class
 * registration names the object types that the class extends, and the ties after it name the
 * interfaces it offers on them. Names ending in "_node" belong to the tree nodes and the plain
 * names to the objects themselves, so one kind of object usually needs both.
 */
#include "Quillbook/collections/YOR3DGeoVisuExts.h"
#include "Quillbook/collections/YORCollectionSubMenus.h"
#include "Quillbook/collections/YOREquivalentDimensionsCmd.h"
#include "Quillbook/collections/YOREquivalentDimensionsNodes.h"
#include "Quillbook/collections/YORListCmd.h"
#include "Quillbook/collections/YORListNodes.h"
#include "Quillbook/collections/YORLoopNodes.h"
#include "Quillbook/collections/YORVudListCCP.h"
#include "Quillbook/host/component/Dictionary.h"

// Equivalent dimensions

YOR_REGISTER_COMMAND(YOREquivalentDimensionsCmd);

YOR_REGISTER_CLASS(YOREquivalentDimensionsEdit, DataExtension, YORExtIEdit, "EquivalentDimensions");
YOR_REGISTER_TIE(YOREquivalentDimensionsEdit, YORIEdit);

// Navigation is attached to the object, while the GraphModify class below is attached to its node.
// The two names must not be swapped.
YOR_REGISTER_CLASS(YOREquivalentDimensionsGraphNavig, CodeExtension, YORBaseUnknown, "EquivalentDimensions");
YOR_REGISTER_TIE(YOREquivalentDimensionsGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YOREquivalentDimensionsGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YOREquivalentDimensionsGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YOREquivalentDimensionsIcon, CodeExtension, YORBaseUnknown, "EquivalentDimensions");
YOR_REGISTER_TIE(YOREquivalentDimensionsIcon, YORIIcon);

YOR_REGISTER_CLASS(YOREquivalentDimensionsSubMenu, DataExtension, YORExtIContextualSubMenu, "EquivalentDimensions");
YOR_REGISTER_TIE(YOREquivalentDimensionsSubMenu, YORIContextualSubMenu);

YOR_REGISTER_CLASS(YORPuxEquivalentDimensionsGraphModify, DataExtension, YORNodeExtension, "EquivalentDimensions_node");
YOR_REGISTER_TIE(YORPuxEquivalentDimensionsGraphModify, YORINavigModify);

// Lists

YOR_REGISTER_COMMAND(YORListCmd);

// Lists bring their own cut and paste here; that of equivalent dimensions is registered with the
// relations in DocumentIntegration.cpp.
YOR_REGISTER_CLASS(YORVudListCCP, CodeExtension, ObjectCCP_SPEC, "ListType");
YOR_REGISTER_TIE(YORVudListCCP, YORICutAndPastable);

// The list node offers YORINavigElement besides YORINavigModify, unlike the nodes of equivalent
// dimensions and loops.
YOR_REGISTER_CLASS(YORPuxListGraphModify, DataExtension, YORNodeExtension, "ListType_node");
YOR_REGISTER_TIE(YORPuxListGraphModify, YORINavigElement);
YOR_REGISTER_TIE(YORPuxListGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORListEdit, DataExtension, YORExtIEdit, "ListType");
YOR_REGISTER_TIE(YORListEdit, YORIEdit);

YOR_REGISTER_CLASS(YORListGraphNavig, CodeExtension, YORBaseUnknown, "ListType");
YOR_REGISTER_TIE(YORListGraphNavig, YORINavigateObject);

YOR_REGISTER_CLASS(YORListSubMenu, DataExtension, YORExtIContextualSubMenu, "ListType");
YOR_REGISTER_TIE(YORListSubMenu, YORIContextualSubMenu);

// Lists and sets in the 3D view

YOR_REGISTER_CLASS(YORList3DGeoVisuExt, DataExtension, YORExtIVisu, "ListType");
YOR_REGISTER_TIE(YORList3DGeoVisuExt, YORI3DGeoVisu);

// One class serves both kinds of set, so a change to it shows on relation sets and parameter sets
// alike.
YOR_REGISTER_CLASS(YORSets3DGeoVisuExt, DataExtension, YORExtIVisu, "RelationSet", "ParameterSet");
YOR_REGISTER_TIE(YORSets3DGeoVisuExt, YORI3DGeoVisu);

// Loops

YOR_REGISTER_CLASS(YORLoopGraphModify, DataExtension, YORNodeExtension, "Loop_node");
YOR_REGISTER_TIE(YORLoopGraphModify, YORINavigModify);

// Loops offer the same three navigation interfaces as equivalent dimensions, whereas lists offer
// YORINavigateObject only.
YOR_REGISTER_CLASS(YORLoopGraphNavig, CodeExtension, YORBaseUnknown, "Loop");
YOR_REGISTER_TIE(YORLoopGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORLoopGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORLoopGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YORLoopSubMenu, DataExtension, YORExtIContextualSubMenu, "Loop");
YOR_REGISTER_TIE(YORLoopSubMenu, YORIContextualSubMenu);

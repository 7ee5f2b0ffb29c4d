/*
 * Attaches the tree, editing, clipboard and link behaviour of knowledge objects to their types.
 * Each registration lists the type names that a class extends, and the lines after it bind the
 * class to its interfaces and, for some links, to a condition. One type can be served by many
 * classes: "Literal" gets its navigation, link, import, editing and clipboard interfaces from
 * different ones. Adding a type therefore means adding its name to several lists, once with the
 * "_node" ending for the tree node and once without it for the object.
 */
#include "Quillbook/document-integration/YORBehaviourCCP.h"
#include "Quillbook/document-integration/YORBehaviourNodes.h"
#include "Quillbook/document-integration/YORCSOFilters.h"
#include "Quillbook/document-integration/YOREVudXDLPointingObject.h"
#include "Quillbook/document-integration/YORFipUpdateErrorExt.h"
#include "Quillbook/document-integration/YORParamEdit.h"
#include "Quillbook/document-integration/YORParmGraphModify.h"
#include "Quillbook/document-integration/YORParmGraphNavig.h"
#include "Quillbook/document-integration/YORRelExpEdit.h"
#include "Quillbook/document-integration/YORRelExpGraphNavig.h"
#include "Quillbook/document-integration/YORRelationGraphModify.h"
#include "Quillbook/document-integration/YORRymParamVisProperties.h"
#include "Quillbook/document-integration/YORRymParmCCP.h"
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/document-integration/YORRymParmExternalSourceControl.h"
#include "Quillbook/document-integration/YORRymParmImport.h"
#include "Quillbook/document-integration/YORRymRelationCCP.h"
#include "Quillbook/document-integration/YORSagOptimizationNodes.h"
#include "Quillbook/document-integration/YORSetGraphModify.h"
#include "Quillbook/document-integration/YORSetGraphNavig.h"
#include "Quillbook/document-integration/YORVudGraphModify.h"
#include "Quillbook/document-integration/YORVudGraphNavig.h"
#include "Quillbook/document-integration/YORVudReorder.h"
#include "Quillbook/document-integration/YORVudSetsCCP.h"
#include "Quillbook/host/component/Dictionary.h"

// Parameters in the tree

YOR_REGISTER_CLASS(YORParmGraphModify, DataExtension, YORNodeExtension, "Literal_node", "RymObjectRef_node",
                   "YORSpecNewLitt_node");
// This class extends the nodes of the three parameter types; the next registration lists the same
// three types without "_node". A new parameter type belongs in both lists.
YOR_REGISTER_TIE(YORParmGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORParmGraphNavig, CodeExtension, YORBaseUnknown, "Literal", "RymObjectRef", "YORSpecNewLitt");
YOR_REGISTER_TIE(YORParmGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORParmGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORParmGraphNavig, YORINavigateObjectModify);
// Among the navigation classes here, only the one for parameters also offers YORIVisuGraph.
YOR_REGISTER_TIE(YORParmGraphNavig, YORIVisuGraph);

// Sets in the tree

YOR_REGISTER_CLASS(YORParamSetGraphModify, DataExtension, YORNodeExtension, "ParameterSet_node");
YOR_REGISTER_TIE(YORParamSetGraphModify, YORINavigModify);

// Parameter sets and relation sets offer a filter besides their navigation. The macro and
// optimization sets further down offer YORINavigateObject alone.
YOR_REGISTER_CLASS(YORParamSetGraphNavig, CodeExtension, YORBaseUnknown, "ParameterSet");
YOR_REGISTER_TIE(YORParamSetGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORParamSetGraphNavig, YORINavigateObject);

YOR_REGISTER_CLASS(YORRelSetGraphModify, DataExtension, YORNodeExtension, "RelationSet_node");
YOR_REGISTER_TIE(YORRelSetGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRelSetGraphNavig, CodeExtension, YORBaseUnknown, "RelationSet");
YOR_REGISTER_TIE(YORRelSetGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORRelSetGraphNavig, YORINavigateObject);

// The node name is the set's own type name plus "_node", as for the other sets. A misspelt name is
// only a string to the compiler, so the mistake would not show up as a type error.
YOR_REGISTER_CLASS(YORMacrosSetGraphModify, DataExtension, YORNodeExtension, "VudMacrosSet_node");
YOR_REGISTER_TIE(YORMacrosSetGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORMacrosSetGraphNavig, CodeExtension, YORBaseUnknown, "VudMacrosSet");
YOR_REGISTER_TIE(YORMacrosSetGraphNavig, YORINavigateObject);

YOR_REGISTER_CLASS(YOROptSetGraphModify, DataExtension, YORNodeExtension, "OptOptimizationSet_node");
YOR_REGISTER_TIE(YOROptSetGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YOROptSetGraphNavig, CodeExtension, YORBaseUnknown, "OptOptimizationSet");
YOR_REGISTER_TIE(YOROptSetGraphNavig, YORINavigateObject);

// Relations in the tree

YOR_REGISTER_CLASS(YORRelExpFctGraphModify, DataExtension, YORNodeExtension, "RelationExpFct_node");
// The node side has one class per kind of relation, while the object side below gathers several
// kinds in YORRelExpGraphNavig.
YOR_REGISTER_TIE(YORRelExpFctGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRelExpPgGraphModify, DataExtension, YORNodeExtension, "RelationExpPg_node");
YOR_REGISTER_TIE(YORRelExpPgGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRelExpCtrGraphModify, DataExtension, YORNodeExtension, "RelationExpCtr_node");
YOR_REGISTER_TIE(YORRelExpCtrGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRelExpEquGraphModify, DataExtension, YORNodeExtension, "RelationExpEqu_node");
YOR_REGISTER_TIE(YORRelExpEquGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRymLawGraphModify, DataExtension, YORNodeExtension, "RymLaw_node");
YOR_REGISTER_TIE(YORRymLawGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORRymCntSatisfactionGraphModify, DataExtension, YORNodeExtension, "ConstraintSatisfaction_node");
YOR_REGISTER_TIE(YORRymCntSatisfactionGraphModify, YORINavigModify);

// The icon is attached to the object and not to its node. This type gets its navigation from the
// shared list in the next registration.
YOR_REGISTER_CLASS(YORRymCntSatisfactionIcon, CodeExtension, YORBaseUnknown, "ConstraintSatisfaction");
YOR_REGISTER_TIE(YORRymCntSatisfactionIcon, YORIIcon);

YOR_REGISTER_CLASS(YORRelExpGraphNavig, CodeExtension, YORBaseUnknown, "RelationExp", "RelationExpCtr",
                   "RelationExpFct", "RelationExpEqu", "ConstraintSatisfaction");
// These ties hold for all five types listed above, so an interface added here reaches constraint
// satisfactions as well as formulas.
YOR_REGISTER_TIE(YORRelExpGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORRelExpGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORRelExpGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YORExpGraphModify, DataExtension, YORNodeExtension, "Expression_node");
YOR_REGISTER_TIE(YORExpGraphModify, YORINavigModify);

// An expression is navigable but gets neither a filter nor YORINavigateObjectModify, unlike the
// relations above.
YOR_REGISTER_CLASS(YORExpGraphNavig, CodeExtension, YORBaseUnknown, "Expression");
YOR_REGISTER_TIE(YORExpGraphNavig, YORINavigateObject);

// Scripts, optimizations and behaviours in the tree

YOR_REGISTER_CLASS(YORVudGraphModify, DataExtension, YORNodeExtension, "vudVBScript_node", "vudAction_node",
                   "vudReaction_node", "vudPattern_node");
// This is the one node class in these registrations that also offers YORINavigElement. The tie
// covers scripts, actions, reactions and patterns together.
YOR_REGISTER_TIE(YORVudGraphModify, YORINavigElement);
YOR_REGISTER_TIE(YORVudGraphModify, YORINavigModify);

// The four types match the node list above, without the "_node" ending. Keep the two lists in
// step.
YOR_REGISTER_CLASS(YORVudGraphNavig, CodeExtension, YORBaseUnknown, "vudVBScript", "vudAction", "vudReaction",
                   "vudPattern");
YOR_REGISTER_TIE(YORVudGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORVudGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORVudGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YORSagOptimizationGraphModify, DataExtension, YORNodeExtension, "OptOptimization_node");
YOR_REGISTER_TIE(YORSagOptimizationGraphModify, YORINavigModify);

// An optimization is split over three classes: one for its node, this one for navigation and one
// for the icon.
YOR_REGISTER_CLASS(YORSagOptimizationGraphNavig, CodeExtension, YORBaseUnknown, "OptOptimization");
YOR_REGISTER_TIE(YORSagOptimizationGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORSagOptimizationGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORSagOptimizationGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YORSagOptimizationIcon, CodeExtension, YORBaseUnknown, "OptOptimization");
YOR_REGISTER_TIE(YORSagOptimizationIcon, YORIIcon);

YOR_REGISTER_CLASS(YORBehaviourGraphModify, DataExtension, YORNodeExtension, "Behaviour_node");
YOR_REGISTER_TIE(YORBehaviourGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORBehaviourNavigateFilter, CodeExtension, YORBaseUnknown, "Behaviour");
// For behaviours the object side registers the filter alone, without YORINavigateObject.
YOR_REGISTER_TIE(YORBehaviourNavigateFilter, YORINavigateFilter);

// External parameters

YOR_REGISTER_CLASS(YORRymParmExternalLink, DataExtension, YORBaseUnknown, "Literal");
// One class offers nine interfaces on a parameter. Which of them a given parameter answers to also
// depends on the conditions below, which cover five of the nine.
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIActivateInternal);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIBreak);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIExternalLinkAction);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIExternalLink);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIExternalLinkType);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIExternalLinkValuate);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIExternalParmRestore);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORIRerouteObjectLink);
YOR_REGISTER_TIE(YORRymParmExternalLink, YORISynchronize);
// The condition is tied to the pair of type and interface. Four interfaces share
// YORRymParmExternalLinkPreCond.
YOR_REGISTER_CONDITION("Literal", YORIActivateInternal, YORRymParmExternalLinkPreCond);
YOR_REGISTER_CONDITION("Literal", YORIExternalLink, YORRymParmExternalLinkPreCond);
YOR_REGISTER_CONDITION("Literal", YORIExternalLinkAction, YORRymParmExternalLinkPreCond);
YOR_REGISTER_CONDITION("Literal", YORISynchronize, YORRymParmExternalLinkPreCond);
// Restoring follows a different condition from the four above, so a change to their shared one
// does not affect it.
YOR_REGISTER_CONDITION("Literal", YORIExternalParmRestore, YORRymParmRefRefLinkPreCond);

// This class is registered as an extension of the interface itself, and is therefore bound with
// YOR_REGISTER_BOA where the others use a tie. YORVudReorder below follows the same pattern; the
// two macros go with their class registrations and are not interchangeable.
YOR_REGISTER_CLASS(YOREVudXDLPointingObject, InterfaceExtension, YORIXDLPointingObject, "Literal");
YOR_REGISTER_BOA(YOREVudXDLPointingObject, YORIXDLPointingObject);

YOR_REGISTER_CLASS(YORRymParmExternalSourceControl, DataExtension, YORBaseUnknown, "Literal");
YOR_REGISTER_TIE(YORRymParmExternalSourceControl, YORIDocumentProxy);
YOR_REGISTER_TIE(YORRymParmExternalSourceControl, YORIExternalSourceControl);
// Only YORIExternalSourceControl is conditional; YORIDocumentProxy, from the same class, has no
// condition.
YOR_REGISTER_CONDITION("Literal", YORIExternalSourceControl, YORRymParmExternalSourceControlPreCond);

YOR_REGISTER_CLASS(YORRymParmImport, CodeExtension, YORBaseUnknown, "Literal");
YOR_REGISTER_TIE(YORRymParmImport, YORISpecImport);

// What the host's commands ask of knowledge objects

YOR_REGISTER_CLASS(YORParameterSetCSOFilter, CodeExtension, YORBaseUnknown, "ParameterSet", "Literal", "dteDocTemplate",
                   "UdfGenericSet", "RelationSet", "ConstraintSatisfaction", "OptOptimization", "OptOptimizationSet",
                   "YORSpecNewLitt");
// The nine types above range from parameters and sets to optimizations and a document template.
// They share one filter, so a change in its answer affects them all.
YOR_REGISTER_TIE(YORParameterSetCSOFilter, YORICSOFilter);

// The relation filter names only "Relation", apart from the long list of the class before it.
YOR_REGISTER_CLASS(YORRelationCSOFilter, CodeExtension, YORBaseUnknown, "Relation");
YOR_REGISTER_TIE(YORRelationCSOFilter, YORICSOFilter);

// One class handles the visual properties of sets, relations and parameters, so its code cannot
// assume a single kind of object.
YOR_REGISTER_CLASS(YORRymParamVisProperties, DataExtension, YORExtIBasicVisProperties, "ParameterSet", "RelationSet",
                   "Relation", "Literal");
YOR_REGISTER_TIE(YORRymParamVisProperties, YORIVisProperties);

YOR_REGISTER_CLASS(YORFipUpdateErrorExt, CodeExtension, YORBaseUnknown, "Relation");
YOR_REGISTER_TIE(YORFipUpdateErrorExt, YORIUpdateError);

// Loops and lists appear in this list although their other classes are registered in
// Collections.cpp. A type that should be reorderable has to be named here.
YOR_REGISTER_CLASS(YORVudReorder, InterfaceExtension, YORIVudReorderObject, "Literal", "Relation", "ParameterSet",
                   "RelationSet", "vudReaction", "Loop", "ListType");
YOR_REGISTER_BOA(YORVudReorder, YORIVudReorderObject);

// Editing on a double click

YOR_REGISTER_CLASS(YORParamEdit, DataExtension, YORExtIEdit, "Literal", "RymObjectRef", "YORSpecNewLitt");
// The three types are those of the parameter navigation above, so a parameter that can be
// navigated in the tree can also be edited from it.
YOR_REGISTER_TIE(YORParamEdit, YORIEdit);

// Among the relation expressions, only "RelationExpFct" is given this edit class.
YOR_REGISTER_CLASS(YORRelExpEdit, DataExtension, YORExtIEdit, "RelationExpFct");
YOR_REGISTER_TIE(YORRelExpEdit, YORIEdit);

// Cut, copy, paste and delete

YOR_REGISTER_CLASS(YORRymParmCCP, DataExtension, ObjectCCP_SPEC, "Literal", "YORSpecNewLitt");
YOR_REGISTER_TIE(YORRymParmCCP, YORICutAndPastable);
// Parameters offer the advanced clipboard interface as well as the basic one; relations, sets and
// behaviours below offer the basic one only.
YOR_REGISTER_TIE(YORRymParmCCP, YORICutAndPastableAdvanced);

// Design tables and equivalent dimensions get their cut and paste here, together with the
// relations, although their remaining classes are registered in their own files.
YOR_REGISTER_CLASS(YORRymRelationCCP, DataExtension, ObjectCCP_SPEC, "RelationExpPg", "RelationExpCtr",
                   "RelationExpFct", "DesignTable", "RelationExpEqu", "vudAction", "EquivalentDimensions",
                   "OptimizationConstraint");
YOR_REGISTER_TIE(YORRymRelationCCP, YORICutAndPastable);

// Of the sets in the tree, the optimization set is not in this list, so this class does not serve
// it.
YOR_REGISTER_CLASS(YORVudSetsCCP, CodeExtension, ObjectCCP_SPEC, "RelationSet", "ParameterSet", "VudMacrosSet");
YOR_REGISTER_TIE(YORVudSetsCCP, YORICutAndPastable);

YOR_REGISTER_CLASS(YORBehaviourCCP, CodeExtension, ObjectCCP_SPEC, "Behaviour");
YOR_REGISTER_TIE(YORBehaviourCCP, YORICutAndPastable);

// The headers of the host's knowledge workbench. One whose command is not entered does not appear.
#include "standin/frame/Frame.h"

namespace {

using Group = standin::WorkbenchEntry::Group;

// Lists the workbench's headers by group, each with its own name and the name of the command it
// starts. Commands are given as strings, so a misspelt one still compiles. Two headers may share a
// command: CommentURLHead and CommentURLReadHead both name EditCommentsCmd, and the second adds
// the argument "User" to set it apart.
const standin::WorkbenchEntry kEntries[] = {
    {Group::Parameters, "Calculator", "YORParamEditorCmd"},
    {Group::Parameters, "AddParameters", "YORPuxAddParametersCmd"},
    {Group::Parameters, "DesignTable", "YORCreateDTCmd"},

    {Group::Relations, "YORAfrLawHdr", "YORVudLawCmd"},

    {Group::Collections, "EquivalentDimensionsHead", "YOREquivalentDimensionsCmd"},
    {Group::Collections, "List", "YORListCmd"},

    {Group::Sets, "AddParameterSet", "YORPuxAddParameterSetCmd"},
    {Group::Sets, "AddRelationSet", "YORPuxAddRelationSetCmd"},

    {Group::Tools, "CommentURLHead", "EditCommentsCmd"},
    {Group::Tools, "CommentURLReadHead", "EditCommentsCmd", "User"},
    {Group::Tools, "RenameParameter", "YORRymRenameCmd"},
    {Group::Tools, "Synchronize", "YORSynchroExternalParamCmd"},
    {Group::Tools, "UseAsFunction", "YORRymUseAsFunctionCmd"},
    {Group::Tools, "TestInstance", "YORPuxTestInstanceCmd"},
    {Group::Tools, "KnowledgeDebugger", "YORKnowledgeDebugDialog"},
};

}  // namespace

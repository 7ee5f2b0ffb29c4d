/*
 * Settles the relation, its comment, its name and its publisher ahead of the base class's graph.
 * FindRelation has to run first, because BuildGraphFor reads the comment and the publisher from
 * relation_. BuildGraphFor then calls the base BuildGraph, whose BuildDialog step is where a
 * subclass passes a relation it has made to AdoptAndDescribe. For a new relation the root is set
 * to null, and publisher_ takes whatever the shared YOREditorContext::current_ then answers.
 */
#include "Quillbook/relation-editors/YORVudNamedRelationEditorCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"

namespace {

YORUnicodeString AsBlockComment(YORUnicodeString text) {
  if (!text.EndsWith("*/")) text += "*/";
  return text.StartsWith("/*") ? text : "/*" + text;
}

YORIRymRelationExp_var SelectedRelation() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor || editor->GetCSO()->Elements().IsEmpty()) return nullptr;
  return editor->GetCSO()->Elements().First().Find<YORIRymRelationExp>();
}

}  // namespace

YORVudNamedRelationEditorCmd::YORVudNamedRelationEditorCmd(YORVudEditorDlg* dialog, YORString commandName,
                                                           YORIRymRelationExp_var relation, bool appends,
                                                           YORUnicodeString name, YORUnicodeString comment,
                                                           YORBehavior behavior, YORCommandMode mode)
    : YORVudRelationEditorCmd(dialog, std::move(commandName), std::move(relation), appends, behavior, mode),
      comment_(std::move(comment)),
      name_(std::move(name)) {}

YORVudNamedRelationEditorCmd::YORVudNamedRelationEditorCmd(YORString commandName)
    : YORVudRelationEditorCmd(nullptr, std::move(commandName), nullptr, /*appends=*/true), editsSelection_(true) {
  // The base constructor saw a null relation and set this to false; OK would then treat the
  // selected relation as a new one.
  relationExists_ = true;
}

YORVudNamedRelationEditorCmd::~YORVudNamedRelationEditorCmd() {
  YOREditorContext::current_.UpdateLiterals(nullptr, /*add=*/true);
}

bool YORVudNamedRelationEditorCmd::FindRelation() {
  if (editsSelection_) relation_ = SelectedRelation();
  return relation_ || !editsSelection_;
}

void YORVudNamedRelationEditorCmd::BuildGraphFor(std::string_view kind) {
  if (relation_) comment_ = relation_->GetComment();
  if (comment_.IsEmpty()) comment_ = YORPuxServices::ComputeCreationComment(nullptr, kind).comment;
  comment_ = AsBlockComment(comment_);

  YOREditorContext::current_.SetRoot(relation_ ? relation_->Publisher() : nullptr);
  publisher_ = YOREditorContext::current_.GetRoot();

  YORVudRelationEditorCmd::BuildGraph();
  // The base returns before setting state_ when there is no dialog, and Apply then has nothing to
  // hang on.
  if (!state_) return;
  applyAgent_ = AddNotificationAgent(state_, "ApplyAgent", dialog_, YORFrmDialog::GetDiaAPPLYNotification());
  AddTransition(state_, state_, IsLastModifiedAgentCondition(applyAgent_));
}

void YORVudNamedRelationEditorCmd::AdoptAndDescribe(YORIRymRelationExp_var relation) {
  AdoptNewRelation(std::move(relation));
  if (!relation_) return;
  if (!name_.IsEmpty()) relation_->Rename(name_);
  if (relation_->GetComment() != comment_) relation_->SetComment(comment_);
}

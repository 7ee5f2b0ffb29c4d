#pragma once

#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

// What the editors of rules, checks and laws share: a relation that is given, selected, or new with the name and the
// comment from the first panel, and a dialog with an Apply button.
class YORVudNamedRelationEditorCmd : public YORVudRelationEditorCmd {
 protected:
  // A null relation stands for a new one; the empty name leaves it the one that its factory gives.
  YORVudNamedRelationEditorCmd(YORVudEditorDlg* dialog, YORString commandName, YORIRymRelationExp_var relation,
                               bool appends, YORUnicodeString name, YORUnicodeString comment, YORBehavior behavior,
                               YORCommandMode mode);

  // For the selected relation.
  explicit YORVudNamedRelationEditorCmd(YORString commandName);

  // The parameters made meanwhile, such as a law's formals, are then listed afresh.
  ~YORVudNamedRelationEditorCmd() override;

  // False when the relation was to come from the selection, and none is selected.
  bool FindRelation();

  // Settles the comment and the publisher, and builds the graph with its dialog.
  // `kind` is as for YORPuxServices::ComputeCreationComment.
  void BuildGraphFor(std::string_view kind);

  // Adopts it, and gives it the name and the comment.
  void AdoptAndDescribe(YORIRymRelationExp_var relation);

  YORIParmPublisher_var publisher_;  // the relation's root
  YORUnicodeString comment_;         // in the markers of a block comment: the text that an empty body starts with

 private:
  YORUnicodeString name_;
  bool editsSelection_ = false;
};

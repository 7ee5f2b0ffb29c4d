/*
 * Opens an editor for a rule, a check or a set of equations, with kind_ choosing the command
 * header, the prompt, the factory call and the dialog. BuildGraph finds the relation and settles
 * kind_ before BuildGraphFor, because the comment and, through the base graph, BuildDialog depend
 * on both. BuildDialog makes a relation if there is none, then the parser, then the dialog that
 * uses the two. The header disabled at the start is remembered for Cancel to enable again.
 */
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"

#include <algorithm>

#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/RaiseExc.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorDlg.h"
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"

namespace {

struct KindTraits {
  std::string_view kind;
  std::string_view header;  // the one that creates such relations
  std::string_view prompt;
};

constexpr KindTraits kKinds[] = {
    {YORVudRuleCheckEditorCmd::kRuleKind, "Program", "RuleInitialState"},
    {YORVudRuleCheckEditorCmd::kCheckKind, "Check", "CheckInitialState"},
    {YORVudRuleCheckEditorCmd::kEquationsKind, "SetOfEquations", "SeqInitialState"},
    {YORVudRuleCheckEditorCmd::kConstraintSatisfactionKind, {}, "CSInitialState"},
};

constexpr YORDlgStyle kDialogStyle = YORDlgWndButtonsBelow | YORDlgWndApply | YORDlgWndHelp | YORDlgWndOKCancel;

KindTraits TraitsOf(std::string_view kind) {
  // An unknown kind gives an empty header and an empty prompt instead of an error.
  const auto found = std::ranges::find(kKinds, kind, &KindTraits::kind);
  return found == std::end(kKinds) ? KindTraits() : *found;
}

}  // namespace

YORVudRuleCheckEditorCmd::YORVudRuleCheckEditorCmd(YORVudEditorDlg* dialog, YORString commandName,
                                                   YORIRymRelationExp_var relation, bool appends, YORString kind,
                                                   YORUnicodeString name, YORUnicodeString comment,
                                                   YORBehavior behavior, YORCommandMode mode)
    : YORVudNamedRelationEditorCmd(dialog, std::move(commandName), std::move(relation), appends, std::move(name),
                                   std::move(comment), behavior, mode),
      kind_(std::move(kind)) {}

YORVudRuleCheckEditorCmd::YORVudRuleCheckEditorCmd(YORString kind)
    : YORVudNamedRelationEditorCmd(kName), kind_(std::move(kind)) {}

void YORVudRuleCheckEditorCmd::BuildGraph() {
  const KindTraits traits = TraitsOf(kind_);
  // Stored because kind_ may change below: when a rule command finds a check selected, "Program"
  // is still the header that Cancel must enable again.
  disabledHeader_ = traits.header;
  YORCommandHeader::SetAvailability(disabledHeader_, false);
  SetInitialStateString(traits.prompt);

  // Asked before FindRelation fills relation_, so that just a selected relation can turn kind_
  // into a check; a given one keeps the caller's kind.
  const bool wasGiven = static_cast<bool>(relation_);
  if (!FindRelation()) return RequestDelayedDestruction();
  if (!wasGiven && relation_ && relation_->Type() == YORRymContext::RelationExpCtrType()) kind_ = kCheckKind;
  // A relation of another type ends the command here; a null one passes, as BuildDialog will make
  // a new set of equations.
  if (kind_ == kEquationsKind && relation_ && !relation_.Answers<YORIRymSetOfEquations>()) {
    return RequestDelayedDestruction();
  }
  BuildGraphFor(kind_);
}

void YORVudRuleCheckEditorCmd::BuildDialog() {
  if (!relation_) {
    AdoptAndDescribe(CreateRelation());
    if (relation_) relation_->SetSynchronous(YORVudServices::GetRelationSynchronizationSetting());
  }
  // The parser has to come before the dialog, which gets a bare pointer to it while parser_ keeps
  // the ownership.
  if (!CreateParser(publisher_)) return RequestDelayedDestruction();

  YORVudEditorDlg* dialog = CreateDialog();
  AdoptDialog(dialog);
  dialog->SetBehaviourOnEmptyText(true);
  dialog->Build();
  dialog->Show();
  YORVudRelationEditorCmd::BuildDialog();
}

YORIRymRelationExp_var YORVudRuleCheckEditorCmd::CreateRelation() const {
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(publisher_);
  if (!factory) return nullptr;
  if (kind_ == kRuleKind) return factory->CreateProgram({});
  if (kind_ == kCheckKind) return factory->CreateCheck({});
  // Constraint satisfaction and unknown kinds cannot be made here; they need a relation that
  // exists already.
  if (kind_ != kEquationsKind) YORRymRaiseExc::RaiseInvalidType();
  const YORIRymSetOfEquationsFactory_var equationsFactory = factory;
  return equationsFactory ? equationsFactory->CreateSetOfEquations({}) : nullptr;
}

YORVudEditorDlg* YORVudRuleCheckEditorCmd::CreateDialog() const {
  if (kind_ == kEquationsKind) {
    return new YORVudSetOfEquationsEditorDlgR9(YORMainWindow(), "SetOfEquationsEditorDlgR9", relation_, comment_,
                                               parser_.get(), publisher_, kDialogStyle | YORDlgGridLayout);
  }
  return new YORVudRuleCheckEditorDlg(YORMainWindow(), "RuleCheckEditorDlg", relation_, comment_, parser_.get(),
                                      publisher_, kDialogStyle);
}

YORStatusChange YORVudRuleCheckEditorCmd::Cancel(YORCommand* from, YORNotification* notification) {
  YORCommandHeader::SetAvailability("ProgramEdit", true);
  YORCommandHeader::SetAvailability(disabledHeader_, true);
  return YORVudRelationEditorCmd::Cancel(from, notification);
}

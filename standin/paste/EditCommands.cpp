// The commands of the Edit menu.
#include "Quillbook/host/component/Dictionary.h"
#include "standin/frame/Frame.h"
#include "standin/paste/Clipboard.h"
#include "standin/paste/Removal.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("EditMenu");

using Paths = YORListValYORPathElement;

Objects LeavesOf(const Paths& paths) {
  Objects leaves;
  for (const YORPathElement& path : paths) leaves.Append(path.Leaf());
  return leaves;
}

bool LeadsToNoFeature(const YORPathElement& path) {
  const Feature* feature = Feature::Of(path.Objects().Last());
  return !feature || feature->IsRemoved();
}

// It ends the running commands, and then acts once on what the user had selected. It keeps the selection as a set,
// which is what the objects' filters judge.
class EditCommand : public YORCommand {
 public:
  explicit EditCommand(YORString name) : YORCommand(std::move(name), YORCommandMode::Exclusive) {
    if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) selection_.SetElements(editor->GetCSO()->Elements());
  }

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    RequestDelayedDestruction();
    ForgetPathsToNoFeature();
    const std::string_view complaint = Act(selection_);
    if (!complaint.empty()) YORShowWarning(kTexts(complaint), kTexts(GetName() + ".Title"));
    return YORStatusChange::Completed;
  }

 protected:
  // Answers the key of the text that says why nothing was done, if that is so.
  virtual std::string_view Act(const YORCSO& selection) = 0;

 private:
  // A selection that has none of them is left as it is, without a copy of its paths.
  void ForgetPathsToNoFeature() {
    if (std::ranges::none_of(selection_.Elements(), LeadsToNoFeature)) return;
    Paths kept = selection_.Elements();
    kept.RemoveIf(LeadsToNoFeature);
    selection_.SetElements(kept);
  }

  YORCSO selection_;
};

class YORCopyCmd : public EditCommand {
 public:
  YORCopyCmd() : EditCommand("Copy") {}

  std::string_view Act(const YORCSO& selection) override {
    if (selection.Elements().IsEmpty()) return "NoSelection";
    return Clipboard::Current().Copy(LeavesOf(selection.Elements())) ? "" : "NotCopied";
  }
};

class YORCutCmd : public EditCommand {
 public:
  YORCutCmd() : EditCommand("Cut") {}

  std::string_view Act(const YORCSO& selection) override {
    if (selection.Elements().IsEmpty()) return "NoSelection";
    const Objects allowed = removal::Filter(GetName(), selection);
    if (allowed.IsEmpty()) return "Protected";
    return Clipboard::Current().Cut(allowed) ? "" : "NotCopied";
  }
};

class YORDeleteCmd : public EditCommand {
 public:
  YORDeleteCmd() : EditCommand("Delete") {}

  std::string_view Act(const YORCSO& selection) override {
    if (selection.Elements().IsEmpty()) return "NoSelection";
    const Objects allowed = removal::Filter(GetName(), selection, removal::Leaves::Held);
    if (allowed.IsEmpty()) return "Protected";
    removal::Remove(removal::Gather(allowed));
    return "";
  }
};

// Without a selection, it pastes onto what is being designed.
class PasteCommand : public EditCommand {
 public:
  using Operation = decltype(&Clipboard::Paste);

  PasteCommand(Operation paste, std::string_view failure) : EditCommand("Paste"), paste_(paste), failure_(failure) {}

  std::string_view Act(const YORCSO& selection) override {
    const Paths& paths = selection.Elements();
    const YORPathElement target = paths.IsEmpty() ? YORCurrentUIActivePath() : paths.First();
    if (Clipboard::Current().IsEmpty()) return "EmptyClipboard";
    if (!target) return "NoSelection";
    return (Clipboard::Current().*paste_)(target).IsEmpty() ? failure_ : "";
  }

 private:
  Operation paste_;
  std::string_view failure_;
};

class YORPasteCmd : public PasteCommand {
 public:
  YORPasteCmd() : PasteCommand(&Clipboard::Paste, "NotPasted") {}
};

class YORPasteAsLinkedResultCmd : public PasteCommand {
 public:
  YORPasteAsLinkedResultCmd() : PasteCommand(&Clipboard::PasteAsLinkedResult, "NotLinked") {}
};

const WorkbenchEntry kEntries[] = {
    {WorkbenchEntry::Group::MenusOnly, "Cut", "YORCutCmd"},
    {WorkbenchEntry::Group::MenusOnly, "Copy", "YORCopyCmd"},
    {WorkbenchEntry::Group::MenusOnly, "Paste", "YORPasteCmd"},
    {WorkbenchEntry::Group::MenusOnly, "PasteAsLinkedResult", "YORPasteAsLinkedResultCmd"},
    {WorkbenchEntry::Group::MenusOnly, "Delete", "YORDeleteCmd"},
};

}  // namespace

YOR_REGISTER_COMMAND(YORCutCmd);
YOR_REGISTER_COMMAND(YORCopyCmd);
YOR_REGISTER_COMMAND(YORPasteCmd);
YOR_REGISTER_COMMAND(YORPasteAsLinkedResultCmd);
YOR_REGISTER_COMMAND(YORDeleteCmd);

}  // namespace standin

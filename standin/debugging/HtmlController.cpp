/*
 * Renders a walk over the recorded steps as HTML. Enter writes a step on the way down and Leave
 * closes its section on the way up, so the calls must be paired and nested. A stack holds the open
 * sections, and a counter skips everything below a hidden step.
 */
#include <vector>

#include "Quillbook/host/text/Html.h"
#include "standin/debugging/DebugSession.h"
#include "standin/debugging/Sections.h"

namespace standin {
namespace {

using Kind = ExecutionStep::Kind;

constexpr YORMsgCatalog kTexts("Debugging");

// The level, the error switch and the relation's own activity can each hide a step. A step without
// a relation has no activity to ask and passes that test.
bool IsShown(const ExecutionStep& step) {
  const DebugSession& session = DebugSession::Current();
  if (step.level > session.level || (step.kind == Kind::Error && !session.showsErrors)) return false;
  const YORIDebugEvaluation_var evaluation = step.relation;
  return !evaluation || evaluation->GetActivity();
}

std::string ValueLine(const ExecutionStep& step) {
  std::string line = R"(<div><img src="object.gif"> )" + YOREscapeHtml(step.text);
  if (DebugSession::Current().showsParameterDetails) {
    line += R"( <span style="color:#555555">()" + YOREscapeHtml(step.parameterDetails) + ")</span>";
  }
  return line + "</div>\n";
}

class HtmlController : public HostState, public YORRymExecutionController {
 public:
  void Reset() override { *this = {}; }

  void Enter(const YORRymExecutionStep& entered) override {
    // The cast is unchecked, so the walk must be over steps of a DebugSession.
    const auto& step = static_cast<const ExecutionStep&>(entered);
    if (hiddenDepth_ > 0 || !IsShown(step)) {
      // Counts the hidden step and each one below it. A hidden relation with one child goes 1, 2,
      // and Leave brings it back by 1, 0.
      ++hiddenDepth_;
    } else {
      Write(step);
    }
  }

  void Leave(const YORRymExecutionStep& left) override {
    if (hiddenDepth_ > 0) {
      // Steps written as plain lines are never on the stack, so leaving one closes nothing.
      --hiddenDepth_;
    } else if (!open_.empty() && open_.back().step == &left) {
      CloseSection();
    }
  }

  std::string GetHtml() const override {
    // The text is also empty when each round was taken out again for want of shown relations.
    return html_.empty() ? "<p>" + YOREscapeHtml(kTexts("Nothing")) + "</p>\n" : html_;
  }

 private:
  struct Section {
    // The two offsets mark where the heading starts and where the content starts. Offsets stay
    // right when html_ grows and moves its characters.
    const ExecutionStep* step;
    std::size_t heading;
    std::size_t content;
  };

  void Write(const ExecutionStep& step) {
    switch (step.kind) {
      case Kind::Round: return OpenSection(step, "DebugInfo");
      case Kind::Relation: return OpenSection(step, "Relation");
      case Kind::Inputs: return OpenSection(step, "Inputs");
      case Kind::Body: return WriteLine(step, R"(style="white-space:pre-wrap;font-family:monospace")");
      case Kind::Value: html_ += ValueLine(step); return;
      case Kind::Failure:
      case Kind::Error: return WriteLine(step, R"(class="Error" style="text-align:left")");
    }
  }

  void WriteLine(const ExecutionStep& step, const std::string& attributes) {
    html_ += "<div " + attributes + ">" + YOREscapeHtml(step.text) + "</div>\n";
  }

  void OpenSection(const ExecutionStep& step, std::string_view headingClass) {
    const std::size_t heading = html_.size();
    // The running number keeps section names distinct even where headings are alike.
    html_ += sections::Start("s" + std::to_string(++sectionCount_), headingClass, YOREscapeHtml(step.text));
    open_.push_back({&step, heading, html_.size()});
  }

  // A round none of whose relations is shown is taken out again.
  void CloseSection() {
    const Section section = open_.back();
    open_.pop_back();
    // With the heading at 0 and the content at 300, a size still at 300 means that nothing was
    // written inside, and the page is cut back to 0.
    if (section.step->kind == Kind::Round && html_.size() == section.content) return html_.resize(section.heading);
    html_ += sections::kEnd;
  }

  std::string html_;
  std::vector<Section> open_;
  int sectionCount_ = 0;
  int hiddenDepth_ = 0;
};

}  // namespace
}  // namespace standin

YORRymExecutionController& YORRymExecutionManagerInternal::GetController() {
  return standin::Host::State<standin::HtmlController>();
}

#pragma once

#include <optional>

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/toolkit.h"

class YORRymParamFrame;

// The two optional bounds of a real parameter. Each change is written at once, so the owner's OK has nothing left to
// do. A range that would leave the value outside is written only if the user accepts another value with it.
class YORPuxRangeFrame : public YORDlgFrame {
  YOR_CLASS(YORPuxRangeFrame, YORDlgFrame)
  YOR_RESOURCES(YORPuxRangeFrame, YORDlgFrame)
  struct Verdict {
    bool accepted = false;
    std::optional<double> newValue{};  // the one that the user has agreed to
    bool unanswered = false;           // a value was proposed but not agreed to, or none would fit
  };

  // Call ChangeParameter next.
  explicit YORPuxRangeFrame(YORDialog* father);

  // One that is no real is shown without bounds, and is never written.
  void ChangeParameter(const YORIRymParm_var& parameter);

  // Shows the parameter's present range; to reconnect is to hold the bounds in fresh parameters.
  void UpdateFrame(bool reconnect = false);

  // Tells the user why a range will not do, or asks about the value. Numbers are in model units.
  Verdict CheckNewRanges(const YORRange& range);

  // The same for bounds, a value and a step in internal units. The value comes back in model units when the user
  // agreed to another. Answers 1 when a proposal went unaccepted or none would fit, and 0 otherwise.
  long CheckNewRanges(double lower, YORBoundKind lowerKind, double upper, YORBoundKind upperKind, double& value,
                      double step, bool& accepted);

  // Asks whether the value may become the proposal, a value with its unit, or says why none fits when it is
  // "PasTrouve". Answers 0 once the user agreed, and 1 otherwise.
  long AskIfUserWantToChangeParamValue(const YORUnicodeString& proposal, bool& accepted);

 protected:
  virtual void OnInclusiveInfRangeCheck() { OnRangesChange(); }
  virtual void OnInclusiveSupRangeCheck() { OnRangesChange(); }

 private:
  struct Names {
    const char* box;
    const char* editor;
    const char* inclusiveBox;
    const char* helpKey;
    const char* fixedHelpKey;
  };
  struct Side {
    Names names;
    YORBound YORRange::*bound;
    YORDlgCheckButton* box = nullptr;
    YORRymParamFrame* editor = nullptr;
    YORDlgCheckButton* inclusiveBox = nullptr;
    YORIRymParm_var value{};  // what the editor shows while the bound is on; made when first needed
  };

  void Build();
  void BuildSide(Side& side, int row, const YORIParmPublisher_var& publisher);
  void ShowBound(Side& side, const YORBound& bound);
  YORBound ReadBound(const Side& side) const;

  void OnSideSwitched(Side& side);
  void OnFieldCommitted(YORCommand* sender);
  void OnRangesChange();
  Verdict Check(const YORRange& range, double value, double step);
  Verdict AskIfUserWantToChangeParamValue(std::optional<double> proposal);
  void WriteRange(const YORRange& range);

  // Null unless the parameter is a real.
  YORValueOptions* Options() const;

  YORIRymParm_var parameter_;
  YORIRymParm_var placeholder_;  // what an editor shows while its bound is off
  Side lower_{{"InfRangeCheck", "InfRangeEditor", "InclusiveInfRangeCheck", "YORPuxRangeFrame.InfRange.Message",
               "YORPuxRangeFrame.UnableToModifyInfRange.Message"},
              &YORRange::lower};
  Side upper_{{"SupRangeCheck", "SupRangeEditor", "InclusiveSupRangeCheck", "YORPuxRangeFrame.SupRange.Message",
               "YORPuxRangeFrame.UnableToModifySupRange.Message"},
              &YORRange::upper};
};

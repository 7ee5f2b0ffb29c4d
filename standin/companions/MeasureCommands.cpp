// The host's two measure commands. For want of geometry, they ask the user what the measure gives.
#include "Quillbook/host/commands.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/frame.h"
#include "Quillbook/host/toolkit.h"
#include "standin/knowledge/Measure.h"

namespace {

// Lets the user type a length and an angle, and hands both back through the shared
// YORVudServices::MeasureExchange. MeasureCommand builds the dialog and, on OK, calls Conclude
// with its own measure kind; it ends only if Conclude succeeds, while cancelling or closing ends
// it without writing results. The exchange is read when the command is constructed and again when
// the dialog is built, so it must be filled in before the command is created.
class MeasureDialog : public YORFrmDialog {
  YOR_RESOURCES(MeasureDialog, YORFrmDialog)
  MeasureDialog() : YORFrmDialog(YORMainWindow(), "Measure", YORDlgWndStandard) {}

  void Build() override {
    const YORMeasureExchange& exchange = YORVudServices::MeasureExchange();
    // The length parameter wins if both are set. The choice of field_ below makes the same test,
    // so that the field and the parameter agree.
    parameter_ = exchange.lengthParameter ? exchange.lengthParameter : exchange.angleParameter;

    Add<YORDlgLabel>({0, 0, 1, 2}, "Explanation");
    Add<YORDlgLabel>({1, 0}, "LengthLabel");
    length_ = Add<YORDlgEditor>({1, 1}, "Length");
    Add<YORDlgLabel>({2, 0}, "AngleLabel");
    angle_ = Add<YORDlgEditor>({2, 1}, "Angle");
    keep_ = Add<YORDlgCheckButton>({3, 0, 1, 2}, "Keep");
    SetGridColumnResizable(1);

    field_ = exchange.lengthParameter ? length_ : angle_;
    if (exchange.measureToEdit && parameter_) field_->SetText(parameter_->Show());
    keep_->SetChecked(exchange.measureToEdit != nullptr);
    // An existing measure keeps the box checked and locked. With neither a measure nor a
    // parameter, it is unchecked and locked, so Conclude skips the lines that use parameter_.
    keep_->SetSensitive(parameter_ && !exchange.measureToEdit);
  }

  // False when the parameter refuses the value that it is to keep.
  bool Conclude(YORMeasureKind kind) {
    // Tried before anything is written: after a refusal the exchange is unchanged and the dialog
    // stays open.
    if (keep_->IsChecked() && !parameter_->Valuate(field_->GetText())) return false;
    // A parameter that already has a driver keeps it and gets only the new value.
    if (keep_->IsChecked() && !parameter_->Driver()) standin::Measure::Drive(*parameter_, kind);
    YORVudServices::MeasureExchange().lengthResult = length_->GetText();
    YORVudServices::MeasureExchange().angleResult = angle_->GetText();
    return true;
  }

 private:
  standin::Parameter_var parameter_;
  YORDlgEditor* length_ = nullptr;
  YORDlgEditor* angle_ = nullptr;
  YORDlgEditor* field_ = nullptr;  // that of the parameter's magnitude
  YORDlgCheckButton* keep_ = nullptr;
};

template <YORMeasureKind kKind>
class MeasureCommand : public YORStateCommand {
  YOR_RESOURCES(MeasureDialog, YORStateCommand)
  MeasureCommand() : YORStateCommand("Measure", YORDlgEngDefault, Mode()) {}

  void BuildGraph() override {
    dialog_ = new MeasureDialog;
    dialog_->SetFather(this);
    dialog_->Build();
    dialog_->Show();
    GetInitialState("Measure");
    On(dialog_, dialog_->GetDiaOKNotification(), [this] {
      if (dialog_->Conclude(kKind)) RequestDelayedDestruction();
    });
    On(dialog_, dialog_->GetDiaCANCELNotification(), &YORCommand::RequestDelayedDestruction);
    On(dialog_, dialog_->GetWindCloseNotification(), &YORCommand::RequestDelayedDestruction);
  }

  YORStatusChange Cancel(YORCommand*, YORNotification*) override {
    YORDiscard(dialog_);
    return YORStatusChange::Completed;
  }

 private:
  // Static because the constructor calls it for an argument of its base class, before the command
  // itself exists.
  static YORCommandMode Mode() {
    const bool servesEditor = YORVudServices::MeasureExchange().RYMMeasureCmdFromParamEditor;
    return servesEditor ? YORCommandMode::Shared : YORCommandMode::Exclusive;
  }

  MeasureDialog* dialog_ = nullptr;
};

using YORWemMeasureEdgeCmd = MeasureCommand<YORMeasureKind::Item>;
using YORWemMeasureBetwCmd = MeasureCommand<YORMeasureKind::Between>;

}  // namespace

YOR_REGISTER_COMMAND(YORWemMeasureEdgeCmd);
YOR_REGISTER_COMMAND(YORWemMeasureBetwCmd);

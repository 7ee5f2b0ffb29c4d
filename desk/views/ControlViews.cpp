/*
 * Ties labels, buttons, check and radio buttons and sliders to their models in both directions.
 * Refresh copies the model's state into the Qt widget, and a signal from the widget goes through
 * Deliver to a function of standin::input, which acts on the model. The views hold no state of
 * their own beside the widgets, so the model has the last word on what is shown. MakeControlView
 * returns null for a model of another kind.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include "desk/views/View.h"
#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

constexpr int kIconSize = 16;

class LabelView : public ViewOf<YORDlgLabel, QLabel> {
 public:
  explicit LabelView(YORDlgLabel& model) : ViewOf(model) {
    QFont font = qt_->font();
    font.setBold(model.HasStyle(YORDlgLabEmphasis));
    qt_->setFont(font);
    qt_->setTextFormat(Qt::PlainText);
    qt_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

 private:
  void Refresh() override {
    const QIcon icon = Icon(model_->GetIconName());
    // An icon takes the place of the text, and the size rules below are for text alone.
    if (!icon.isNull()) return qt_->setPixmap(icon.pixmap(kIconSize));
    qt_->setText(Wrapped(model_->GetTitle()));

    // An empty label is a spacer, and a whole line would be too wide a gap.
    constexpr int kSpacerHeight = 2;
    const bool isSpacer = qt_->text().trimmed().isEmpty() && model_->GetVisibleTextHeight() == 0;
    qt_->setMaximumHeight(isSpacer ? kSpacerHeight : QWIDGETSIZE_MAX);
    const QSize asked(WidthOf(model_->GetVisibleTextWidth()), HeightOf(model_->GetVisibleTextHeight()));
    // Takes the larger of each dimension, so a text is not cut off when the model asks for too
    // little: 100 by 0 asked and 140 by 17 needed gives 140 by 17.
    qt_->setMinimumSize(isSpacer ? asked : asked.expandedTo(qt_->fontMetrics().size(0, qt_->text())));
  }
};

// The icon is set first, since the text depends on whether it turned out null. The title stays on
// as the accessible name, where an ampersand needs no doubling.
void ShowIconOrTitle(QAbstractButton& button, const YORDialog& model) {
  button.setIcon(Icon(model.GetIconName()));
  button.setText(button.icon().isNull() ? Caption(model.GetTitle()) : QString());
  button.setAccessibleName(ToQt(model.GetTitle()));
}

class PushButtonView : public ViewOf<YORDlgPushButton, QPushButton> {
 public:
  explicit PushButtonView(YORDlgPushButton& model) : ViewOf(model) {
    connect(qt_, &QPushButton::clicked, this, [this] { Deliver([&] { input::Push(*model_); }); });
  }

 private:
  void Refresh() override {
    ShowIconOrTitle(*qt_, *model_);
    constexpr int kIconButtonWidth = 28;
    qt_->setMaximumWidth(qt_->icon().isNull() ? QWIDGETSIZE_MAX : kIconButtonWidth);
  }
};

// A check button or a radio button. The model alone decides which radio buttons exclude each other.
template <class ModelType, class WidgetType, void (*click)(ModelType&)>
class ToggleView : public ViewOf<ModelType, WidgetType> {
 public:
  explicit ToggleView(ModelType& model) : ViewOf<ModelType, WidgetType>(model) {
    // Qt makes radio buttons with the same parent exclusive by default, and then refuses to
    // uncheck the checked one, which Refresh must be able to do.
    this->qt_->setAutoExclusive(false);
    // Unlike toggled, clicked is not emitted by setChecked, so a refresh is not reported as a
    // user's click.
    QObject::connect(this->qt_, &QAbstractButton::clicked, this,
                     [this] { this->Deliver([&] { click(*this->model_); }); });
  }

 private:
  void Refresh() override {
    ShowIconOrTitle(*this->qt_, *this->model_);
    this->qt_->setChecked(this->model_->IsChecked());
  }
};

using CheckButtonView = ToggleView<YORDlgCheckButton, QCheckBox, input::Toggle>;
using RadioButtonView = ToggleView<YORDlgRadioButton, QRadioButton, input::Choose>;

// The Qt slider counts whole steps from zero, while the model holds a real value. A range from 2
// to 4 in 8 steps has a step of 0.25, so the value 3.5 stands at position 6, and position 6
// reports 3.5.
class SliderView : public ViewOf<YORDlgSlider, QWidget> {
 public:
  explicit SliderView(YORDlgSlider& model) : ViewOf(model) {
    constexpr int kShortestTrack = 120;
    const bool vertical = model.HasStyle(YORDlgVertical);
    slider_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    vertical ? slider_->setMinimumHeight(kShortestTrack) : slider_->setMinimumWidth(kShortestTrack);
    auto* line = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, qt_);
    line->setContentsMargins({});
    line->addWidget(slider_);
    line->addWidget(value_);
    qt_->setFocusProxy(slider_);
    Watch(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int step) { ReportMove(step); });
    connect(slider_, &QSlider::sliderReleased, this, [this] { ReportRelease(); });
  }

 private:
  int StepCount() const { return PositiveOr(model_->GetRange().stepCount, 1); }
  double StepSize() const { return (model_->GetRange().end - model_->GetRange().start) / StepCount(); }

  // Without zeros that say nothing.
  QString Text(double value) const {
    const QString text = QString::number(value, 'f', model_->GetDecimalPoint());
    // Turns "2.500" into "2.5" and "3.000" into "3". A text without a point is left alone, or
    // "100" would become "1".
    return text.contains('.') ? QString(text).remove(QRegularExpression("[.]?0*$")) : text;
  }

  void Refresh() override {
    const YORDlgSlider::Range& range = model_->GetRange();
    // The range goes first, since setValue clamps to it. A range with equal ends has a step of
    // zero, which must not be a divisor.
    slider_->setRange(0, StepCount());
    slider_->setValue(StepSize() == 0 ? 0 : qRound((model_->GetCurrentValue() - range.start) / StepSize()));
    value_->setText(Text(model_->GetCurrentValue()));

    // Wide enough for any step, so that the track holds still during a drag.
    const qsizetype longest = std::max(Text(range.start + StepSize()).size(), Text(range.end - StepSize()).size());
    value_->setMinimumWidth(WidthOf(static_cast<int>(longest) + 1));
  }

  void ReportMove(int step) {
    Deliver([&] { input::Drag(*model_, model_->GetRange().start + step * StepSize()); });
    // A move by key or wheel has no release to follow it, so it is finished at once. During a
    // drag, sliderReleased does that.
    if (!slider_->isSliderDown()) ReportRelease();
  }

  void ReportRelease() {
    Deliver([&] { input::LetGo(*model_); });
  }

  QSlider* slider_ = new QSlider(qt_);
  QLabel* value_ = new QLabel(qt_);
};

}  // namespace

View* MakeControlView(YORDialog& model) {
  if (auto* label = dynamic_cast<YORDlgLabel*>(&model)) return new LabelView(*label);
  if (auto* button = dynamic_cast<YORDlgPushButton*>(&model)) return new PushButtonView(*button);
  if (auto* button = dynamic_cast<YORDlgCheckButton*>(&model)) return new CheckButtonView(*button);
  if (auto* button = dynamic_cast<YORDlgRadioButton*>(&model)) return new RadioButtonView(*button);
  if (auto* slider = dynamic_cast<YORDlgSlider*>(&model)) return new SliderView(*slider);
  if (auto* page = dynamic_cast<YORDlgHtmlView*>(&model)) return MakeHtmlView(*page);
  return nullptr;
}

}  // namespace desk

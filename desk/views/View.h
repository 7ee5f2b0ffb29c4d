#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Quillbook/host/toolkit.h"
#include "desk/views/Conversions.h"

namespace desk {

// Mirrors one of the toolkit's widgets, its model, in a Qt widget, and hands the user's input back to it.
// The Qt widget owns the view.
class View : public QObject {
 public:
  // The view that fits the model's kind.
  static View* For(YORDialog& model);

  QWidget* Widget() const { return widget_; }
  YORDialog* Model() const { return model_; }

  // Catches up with the model and its children.
  void Sync();

  // Goes with its widget, once Qt has left the handler that may be running in it.
  void Retire();

  // The widgets that Tab visits, in reading order.
  virtual void AppendTabStops(std::vector<QWidget*>& stops) const;

 protected:
  View(YORDialog& model, QWidget* widget);

  // Until the end of the scope, nothing that Qt reports counts as input.
  static YORScopedValue<bool> CatchingUp();

  // Called when the model's own state has changed, and after each input, which the model may have refused.
  virtual void Refresh() = 0;
  virtual void SyncChildren() {}

  // Gives input to the model, unless it is gone or the view is only catching up.
  void Deliver(const std::function<void()>& input);

  // The focus and the right clicks of an inner widget count as the view's.
  void Watch(QWidget* part) { part->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The size that a text of so many characters and lines takes.
  int WidthOf(int characters) const { return characters * widget_->fontMetrics().horizontalAdvance('0'); }
  int HeightOf(int lines) const { return lines * widget_->fontMetrics().lineSpacing(); }

 private:
  void RefreshCommonState();
  void FollowFocus();
  bool RunContextualMenu(const QPoint& position);

  YORWeak<YORDialog> model_;
  QWidget* widget_;
  std::optional<unsigned> revision_;
  bool hadFocus_ = false;
};

// A view that knows the types of its model and of its Qt widget.
template <class ModelType, class WidgetType>
class ViewOf : public View {
 protected:
  explicit ViewOf(ModelType& model)
      : View(model, new WidgetType), model_(&model), qt_(static_cast<WidgetType*>(Widget())) {}

  const YORWeak<ModelType> model_;
  WidgetType* const qt_;
};

// Each answers null for a model that is not of its family.
View* MakeControlView(YORDialog& model);
View* MakeFieldView(YORDialog& model);
View* MakeListView(YORDialog& model);

View* MakeHtmlView(YORDlgHtmlView& model);

// Whatever is no control is a container.
View* MakeContainerView(YORDialog& model);

// A Qt widget that asks for the size that its view has worked out, and can do with `least`.
template <class Base>
class Sized : public Base {
 public:
  void SetSizes(const QSize& wanted, const QSize& least) {
    if (wanted == wanted_ && least == least_) return;
    wanted_ = wanted;
    least_ = least;
    this->updateGeometry();
  }

  // For a widget of one line, whose height is Qt's business.
  void SetWidths(int wanted, int least) {
    SetSizes({wanted, Base::sizeHint().height()}, {least, Base::sizeHint().height()});
  }

  QSize sizeHint() const override { return wanted_; }
  QSize minimumSizeHint() const override { return least_.boundedTo(wanted_); }

 private:
  QSize wanted_;
  QSize least_;
};

inline int PositiveOr(int value, int otherwise) { return value > 0 ? value : otherwise; }

}  // namespace desk

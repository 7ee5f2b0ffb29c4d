/*
 * Ties text models to line edits, spin boxes and text areas. The user's changes are found by
 * comparison: FieldView remembers the contents in known_, reads the widget again after a signal,
 * and reports the difference as an edit or a caret move. The other way, RefreshContents writes the
 * model's text and selection into the widget and brings known_ up to date, so that its own writing
 * is not reported back. The classes below it supply the reading and writing for their kind of
 * widget.
 */
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextBlock>

#include "desk/views/View.h"
#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

constexpr int kPadding = 12;

// A text and its selection, as Qt counts.
struct Contents {
  QString text;
  // The end where the selection began, which may lie after the caret. The two are equal when
  // nothing is selected.
  int anchor = 0;
  int caret = 0;

  friend bool operator==(const Contents&, const Contents&) = default;
};

// Reports the user's changes only after Qt has finished with a key, since the model may answer with another text.
template <class WidgetType>
class FieldView : public ViewOf<YORDlgEditor, WidgetType> {
 protected:
  using ViewOf<YORDlgEditor, WidgetType>::ViewOf;

  virtual Contents Read() const = 0;
  virtual void WriteText(const QString& text) = 0;
  virtual void WriteSelection(int anchor, int caret) = 0;

  // One key can emit several of these signals. The first queued Report takes the whole change, and
  // the later ones find known_ up to date and do nothing.
  template <class Sender, class... Signals>
  void ReportAfter(Sender* sender, Signals... changes) {
    (QObject::connect(
         sender, changes, this, [this] { Report(); }, Qt::QueuedConnection),
     ...);
  }

  void RefreshContents() {
    const YORUnicodeString& text = this->model_->GetText();
    const YORTextSpan& span = this->model_->GetSelection();
    const Contents wanted{ToQt(text), ToQtPosition(text, span.start), ToQtPosition(text, span.end)};
    // Written only when different, since a new text moves the caret and disturbs the undo history.
    // The selection is compared afterwards for the same reason.
    if (Read().text != wanted.text) WriteText(wanted.text);
    if (Read() != wanted) WriteSelection(wanted.anchor, wanted.caret);
    // Reads back instead of keeping `wanted`, because the widget may not hold the text exactly as
    // given, and the difference would pass for an edit by the user.
    known_ = Read();
    this->qt_->setReadOnly(this->model_->IsReadOnly());

    // A new palette sets no colours of its own, so a field that stops being read-only gets its
    // usual background back.
    QPalette palette;
    if (this->model_->IsReadOnly()) palette.setBrush(QPalette::Base, palette.window());
    this->qt_->setPalette(palette);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter sees the event before the widget does, so a change whose report is still queued
    // reaches the model before the next key acts or the focus is gone.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut) Report();
    return View::eventFilter(watched, event);
  }

 private:
  void Report() {
    const Contents now = Read();
    // Updated before delivery, since the model's answer may refresh the field and set known_
    // again. When text and caret have both changed, one edit carries both.
    const Contents former = std::exchange(known_, now);
    const YORTextSpan span{FromQtPosition(now.text, now.anchor), FromQtPosition(now.text, now.caret)};
    if (now.text != former.text) {
      this->Deliver([&] { input::Edit(*this->model_, FromQt(now.text), span.end); });
    } else if (now != former && this->qt_->hasFocus()) {
      this->Deliver([&] { input::MoveCaret(*this->model_, span); });
    }
  }

  Contents known_;
};

class SpinBox : public QAbstractSpinBox {
 public:
  using QAbstractSpinBox::lineEdit;

  // Only the direction counts: Page Up asks for ten steps and gives one call. The text is left for
  // the model to change.
  void stepBy(int steps) override { onStep(steps > 0); }
  StepEnabled stepEnabled() const override { return enabledSteps; }

  std::function<void(bool up)> onStep;
  StepEnabled enabledSteps;
};

// These overloads let LineView treat a plain line edit and the one inside a spin box alike.
QLineEdit* LineOf(QLineEdit& field) { return &field; }
QLineEdit* LineOf(SpinBox& field) { return field.lineEdit(); }

template <class WidgetType>
class LineView : public FieldView<Sized<WidgetType>> {
 public:
  explicit LineView(YORDlgEditor& model) : FieldView<Sized<WidgetType>>(model) {
    this->qt_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    this->ReportAfter(line_, &QLineEdit::textEdited, &QLineEdit::cursorPositionChanged, &QLineEdit::selectionChanged);
  }

 protected:
  void RefreshLine(int buttonsWidth) {
    constexpr int kUsualWidth = 16;
    constexpr int kLeastWidth = 8;
    const int characters = PositiveOr(this->model_->GetVisibleTextWidth(), kUsualWidth);
    const int extra = kPadding + buttonsWidth;
    this->qt_->SetWidths(this->WidthOf(characters) + extra, this->WidthOf(kLeastWidth) + extra);
    this->RefreshContents();
  }

 private:
  Contents Read() const override {
    const int caret = line_->cursorPosition();
    // Qt tells the start and end of a selection but not its direction. If 2 to 5 is selected and
    // the caret is at 2, the anchor must be 5.
    const int otherEnd = caret == line_->selectionStart() ? line_->selectionEnd() : line_->selectionStart();
    return {line_->text(), line_->hasSelectedText() ? otherEnd : caret, caret};
  }

  void WriteText(const QString& text) override { line_->setText(text); }

  void WriteSelection(int anchor, int caret) override {
    // A negative length selects to the left and leaves the caret there: anchor 5 and caret 2 give
    // a length of -3.
    anchor == caret ? line_->setCursorPosition(caret) : line_->setSelection(anchor, caret - anchor);
  }

  QLineEdit* line_ = LineOf(*this->qt_);
};

class EditorView : public LineView<QLineEdit> {
 public:
  explicit EditorView(YORDlgEditor& model) : LineView(model) {
    // Qt's default limit of 32767 characters would cut off a longer text.
    qt_->setMaxLength(std::numeric_limits<int>::max());
    if (model.HasStyle(YORDlgEdtInteger)) Allow("[-+]?[0-9]*");
    if (model.HasStyle(YORDlgEdtReal)) Allow("[-+]?[0-9]*[.]?[0-9]*([eE][-+]?[0-9]*)?");
  }

 private:
  // Every part of the patterns is optional, so that a number can be typed from left to right: "-",
  // "1." and "2e-" are accepted on the way. The text need not be a complete number.
  void Allow(const char* pattern) {
    qt_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), qt_));
  }
  void Refresh() override { RefreshLine(0); }
};

class SpinnerView : public LineView<SpinBox> {
 public:
  explicit SpinnerView(YORDlgSpinner& model) : LineView(model), spinner_(&model) {
    qt_->onStep = [this](bool up) { Deliver([&] { input::Step(*spinner_, up ? Direction::Up : Direction::Down); }); };
  }

 private:
  using Direction = YORDlgSpinner::Direction;

  void Refresh() override {
    constexpr int kButtonsWidth = 16;
    RefreshLine(kButtonsWidth);
    qt_->enabledSteps.setFlag(SpinBox::StepUpEnabled, spinner_->IsButtonSensitive(Direction::Up));
    qt_->enabledSteps.setFlag(SpinBox::StepDownEnabled, spinner_->IsButtonSensitive(Direction::Down));
    // The spin box asks stepEnabled when it paints, so changed flags show only after a repaint.
    qt_->update();
  }

  YORWeak<YORDlgSpinner> spinner_;
};

// Can number its lines in a gutter on the left.
class TextArea : public QPlainTextEdit {
 public:
  TextArea() {
    gutter_->installEventFilter(this);
    connect(this, &QPlainTextEdit::updateRequest, gutter_, qOverload<>(&QWidget::update));
  }

  void ShowLineNumbers(bool shown) {
    constexpr int kLeastDigits = 2;
    // At least two digits, so that the text does not shift when a tenth line is added. A hundred
    // lines make it three.
    const int digits = std::max<int>(kLeastDigits, QString::number(blockCount()).size());
    setViewportMargins(shown ? digits * fontMetrics().horizontalAdvance('0') + kPadding : 0, 0, 0, 0);
    PlaceGutter();
  }

 private:
  void resizeEvent(QResizeEvent* event) override {
    QPlainTextEdit::resizeEvent(event);
    PlaceGutter();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == gutter_ && event->type() == QEvent::Paint) PaintGutter();
    return QPlainTextEdit::eventFilter(watched, event);
  }

  void PlaceGutter() {
    // The gutter is as wide as the left margin, so it vanishes when the margin is zero.
    gutter_->setGeometry(QRect(contentsRect().topLeft(), QSize(viewportMargins().left(), contentsRect().height())));
  }

  void PaintGutter() {
    QPainter painter(gutter_);
    painter.fillRect(gutter_->rect(), palette().window());
    painter.setPen(palette().placeholderText().color());
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
      // The offset turns document coordinates into those of the viewport, which take scrolling
      // into account. A wrapped line is still one block and gets one number.
      const int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
      if (top > gutter_->height()) return;
      painter.drawText(0, top, gutter_->width() - kPadding / 2, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    }
  }

  QWidget* gutter_ = new QWidget(this);
};

class TextAreaView : public FieldView<Sized<TextArea>> {
 public:
  explicit TextAreaView(YORDlgEditor& model) : FieldView(model) {
    constexpr int kTabWidth = 4;
    // Decided once, when the view is made: a later change of the read-only state alters neither
    // font nor wrapping.
    const bool isProse = model.HasStyle(YORDlgEdtWrap) || model.IsReadOnly();
    if (!isProse) qt_->setFont(QFont("monospace", qt_->font().pointSize()));
    qt_->setLineWrapMode(isProse ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    qt_->setTabChangesFocus(true);
    qt_->setTabStopDistance(WidthOf(kTabWidth));
    // In a scroll area the mouse events go to the viewport, not to the widget around it.
    Watch(qt_->viewport());
    ReportAfter(qt_, &QPlainTextEdit::textChanged, &QPlainTextEdit::cursorPositionChanged,
                &QPlainTextEdit::selectionChanged);
  }

 private:
  void Refresh() override {
    constexpr int kUsualWidth = 50;
    constexpr int kUsualHeight = 6;
    constexpr int kLeastWidth = 20;
    constexpr int kLeastHeight = 3;
    qt_->SetSizes({WidthOf(PositiveOr(model_->GetVisibleTextWidth(), kUsualWidth)) + kPadding,
                   HeightOf(PositiveOr(model_->GetVisibleTextHeight(), kUsualHeight)) + kPadding},
                  {WidthOf(kLeastWidth), HeightOf(kLeastHeight) + kPadding});
    RefreshContents();
    // Comes after the text is written, since the width of the gutter depends on the number of
    // lines.
    qt_->ShowLineNumbers(model_->ShowsLineNumbers());
    const int line = model_->GetFirstVisibleLine();
    // Scrolls only when the model names another line, so that other refreshes leave the user's
    // scrolling alone.
    if (std::exchange(firstVisibleLine_, line) != line) qt_->verticalScrollBar()->setValue(line);
  }

  Contents Read() const override {
    return {qt_->toPlainText(), qt_->textCursor().anchor(), qt_->textCursor().position()};
  }

  // Once the user may have typed, a new text is one more edit that they can undo.
  void WriteText(const QString& text) override {
    if (!qt_->isVisible() || model_->IsReadOnly()) return qt_->setPlainText(text);
    QTextCursor whole(qt_->document());
    whole.select(QTextCursor::Document);
    whole.insertText(text);
  }

  void WriteSelection(int anchor, int caret) override {
    // The count includes the final paragraph mark, so "abc" counts 4 and its last position is 3.
    // Qt refuses a position beyond that.
    const int end = qt_->document()->characterCount() - 1;
    QTextCursor cursor(qt_->document());
    cursor.setPosition(std::min(anchor, end));
    cursor.setPosition(std::min(caret, end), QTextCursor::KeepAnchor);
    qt_->setTextCursor(cursor);
  }

  int firstVisibleLine_ = 0;
};

}  // namespace

View* MakeFieldView(YORDialog& model) {
  // A spinner is an editor too, so it has to be tried first.
  if (auto* spinner = dynamic_cast<YORDlgSpinner*>(&model)) return new SpinnerView(*spinner);
  auto* editor = dynamic_cast<YORDlgEditor*>(&model);
  if (!editor) return nullptr;
  if (editor->IsMultiline()) return new TextAreaView(*editor);
  return new EditorView(*editor);
}

}  // namespace desk

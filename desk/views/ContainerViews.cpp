/*
 * Builds the Qt widgets of models that hold other models: frames and tab pages, tab containers,
 * and splitters. On a sync, each container compares the model's layout revision with the one it
 * last saw, rearranges its children only when they differ, and then syncs the children it has
 * placed. The views themselves are kept in a ChildViews cache, so a rearrangement reuses the
 * widget of a model that is still alive and hides the rest. Tab stops are gathered by walking the
 * same lists of placed children, in their order.
 */
#include "desk/views/ContainerViews.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <algorithm>

#include "standin/toolkit/Arrangement.h"
#include "standin/toolkit/Input.h"

namespace desk {
namespace {

namespace input = standin::input;

constexpr int kSpacing = 6;
constexpr int kTitleSpacing = 3;
constexpr int kMargin = 8;

// True only when all of `bits` are set, so asking for left and right together means both sides,
// not either.
bool Has(YORGridAttachment attachment, YORGridAttachment bits) { return (attachment & bits) == bits; }

bool IsButton(const YORDialog& widget) { return dynamic_cast<const YORDlgPushButton*>(&widget); }

// Fields, lists and frames fill their cell from the side that they cling to, since ragged edges look untidy.
Qt::Alignment HorizontalAlignment(const standin::Placement& placement) {
  // An empty Qt::Alignment makes a widget fill its cell, while a flag holds it at its own size. So
  // a widget tied to both sides fills unless its width is constant, and one tied to the right
  // alone keeps its width, whatever its kind.
  const YORGridAttachment sides = placement.cell.attachment;
  if (Has(sides, YORGridLeft | YORGridRight)) return Has(sides, YORGridConstantWidth) ? Qt::AlignLeft : Qt::Alignment();
  if (Has(sides, YORGridLeft)) return IsButton(*placement.widget) ? Qt::AlignLeft : Qt::Alignment();
  if (Has(sides, YORGridRight)) return Qt::AlignRight;
  return IsButton(*placement.widget) ? Qt::AlignHCenter : Qt::Alignment();
}

// Controls of one line are centred by their own fixed height, which keeps a label level with its field.
Qt::Alignment VerticalAlignment(const standin::Placement& placement, QWidget& widget) {
  // QWidgetItem combines the widget's size policy with that of its layout. It does not own the
  // widget, so a temporary one will do.
  const bool grows = QWidgetItem(&widget).expandingDirections() & Qt::Vertical;
  return Has(placement.cell.attachment, YORGridConstantHeight) && !grows ? Qt::AlignVCenter : Qt::Alignment();
}

// Also a tab page. The title stands above the border.
class FrameView : public ViewOf<YORDialog, QWidget> {
 public:
  explicit FrameView(YORDialog& model) : ViewOf(model) {
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(qt_);
    column->setContentsMargins({});
    column->setSpacing(kTitleSpacing);
    column->addWidget(title_);
    column->addWidget(body_);
  }

  void AppendTabStops(std::vector<QWidget*>& stops) const override { grid_.AppendTabStops(stops); }

 private:
  bool IsPage() const { return dynamic_cast<YORDlgTabPage*>(Model()); }

  void Refresh() override {
    title_->setText(ToQt(model_->GetTitle()));
    title_->setVisible(!IsPage() && !model_->HasStyle(YORDlgFraNoTitle) && !title_->text().isEmpty());
  }

  void SyncChildren() override {
    // Sync goes first: it fills the grid, which IsEmpty looks at, and it creates the layout that
    // SetMargin needs. A rearrangement also makes a new layout with no margin, so the margin is
    // set again each time.
    grid_.Sync(*model_);
    const bool bordered = !IsPage() && !model_->HasStyle(YORDlgFraNoBorder) && !grid_.IsEmpty();
    const QFrame::Shape shape = bordered ? QFrame::StyledPanel : QFrame::NoFrame;
    if (body_->frameShape() != shape) body_->setFrameShape(shape);
    grid_.SetMargin(bordered || IsPage() ? kMargin : 0);
  }

  QLabel* title_ = new QLabel(qt_);
  QFrame* body_ = new QFrame(qt_);
  // Must be declared after body_, from which it is constructed.
  Grid grid_{body_};
};

class TabsView : public ViewOf<YORDlgTabContainer, QTabWidget> {
 public:
  explicit TabsView(YORDlgTabContainer& model) : ViewOf(model) {
    connect(qt_, &QTabWidget::currentChanged, this,
            [this](int page) { Deliver([&] { input::SelectPage(*model_, page); }); });
  }

  void AppendTabStops(std::vector<QWidget*>& stops) const override {
    View::AppendTabStops(stops);
    for (const View* page : pages_) page->AppendTabStops(stops);
  }

 private:
  void Refresh() override { qt_->setCurrentIndex(model_->GetSelectedPage()); }

  void SyncChildren() override {
    // std::exchange stores the new revision and returns the old one. The optional starts empty and
    // so differs from any number, which makes the first sync build the pages.
    if (std::exchange(layoutRevision_, model_->LayoutRevision()) != model_->LayoutRevision()) ReplacePages();
    for (int page = 0; page < std::ssize(pages_); ++page) {
      pages_[page]->Sync();
      const QString title = Caption(pages_[page]->Model()->GetTitle());
      if (qt_->tabText(page) != title) qt_->setTabText(page, title);
      qt_->setTabEnabled(page, pages_[page]->Model()->IsSensitive());
    }
  }

  void ReplacePages() {
    // clear() takes the pages out without deleting their widgets, so children_ can hand the same
    // ones back.
    qt_->clear();
    pages_.clear();
    for (YORDialog* page : model_->GetChildren()) {
      if (!dynamic_cast<YORDlgTabPage*>(page)) continue;
      pages_.push_back(&children_.Of(*page, qt_));
      // A hidden page still takes a tab index, which keeps pages_ and the tabs in step.
      qt_->setTabVisible(qt_->addTab(pages_.back()->Widget(), {}), page->IsShown());
    }
    children_.HideAllBut(pages_);
    // Qt selects the first tab that is added, so the model's choice has to be set again.
    Refresh();
  }

  ChildViews children_;
  std::vector<View*> pages_;
  std::optional<unsigned> layoutRevision_;
};

class SplitterView : public ViewOf<YORDlgSplitter, QSplitter> {
 public:
  explicit SplitterView(YORDlgSplitter& model) : ViewOf(model) {
    qt_->setOrientation(model.HasStyle(YORDlgVertical) ? Qt::Vertical : Qt::Horizontal);
    qt_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    qt_->setChildrenCollapsible(false);
    qt_->setHandleWidth(kMargin);
    connect(qt_, &QSplitter::splitterMoved, this, [this] { ReportSash(); });
  }

  void AppendTabStops(std::vector<QWidget*>& stops) const override {
    for (const View* pane : panes_) pane->AppendTabStops(stops);
  }

 private:
  static constexpr double kWhole = 100;

  // Qt shares the room out in proportion to sizes that are too large.
  void Refresh() override {
    constexpr double kPixelsPerPercent = 100;
    const double share = model_->GetSashPosition();
    // The share is stored even while there are fewer than two panes. ReplacePanes therefore resets
    // shownShare_, or the share would count as shown when the panes arrive.
    if (std::exchange(shownShare_, share) == share || panes_.size() < 2) return;
    // Panes of a former layout stay in the splitter, hidden, and get a size of zero. A share of 30
    // gives the first two 3000 and 7000.
    QList<int> sizes(qt_->count(), 0);
    sizes[0] = qRound(share * kPixelsPerPercent);
    sizes[1] = qRound((kWhole - share) * kPixelsPerPercent);
    qt_->setSizes(sizes);
  }

  void SyncChildren() override {
    if (std::exchange(layoutRevision_, model_->LayoutRevision()) != model_->LayoutRevision()) ReplacePanes();
    for (View* pane : panes_) pane->Sync();
  }

  void ReplacePanes() {
    panes_.clear();
    for (const standin::Placement& placement : standin::Arrange(*model_).placements) {
      View& pane = children_.Of(*placement.widget, qt_);
      // Inserting a widget that is already in the splitter moves it, so the present panes come
      // first and in order.
      qt_->insertWidget(static_cast<int>(panes_.size()), pane.Widget());
      pane.Widget()->show();
      panes_.push_back(&pane);
    }
    children_.HideAllBut(panes_);
    shownShare_.reset();
    Refresh();
  }

  void ReportSash() {
    const QList<int> sizes = qt_->sizes();
    // Sizes of 90 and 210 give a share of 30, and two empty panes do not divide by zero. The share
    // is noted before it is delivered, so a model that takes it unchanged does not cause the sash
    // to be set again.
    shownShare_ = kWhole * sizes[0] / std::max(1, sizes[0] + sizes[1]);
    Deliver([&] { input::MoveSash(*model_, *shownShare_); });
  }

  ChildViews children_;
  std::vector<View*> panes_;
  std::optional<unsigned> layoutRevision_;
  std::optional<double> shownShare_;
};

}  // namespace

// A dead model's view stays in the map until HideAllBut retires it, so one address can have
// several entries, of which at most one has a live model. A new view is added only when there is
// none.
View& ChildViews::Of(YORDialog& child, QWidget* parent) {
  // A child that is gone may have left its address to a new one.
  for (auto [known, end] = views_.equal_range(&child); known != end; ++known) {
    if (known->second->Model()) return *known->second;
  }
  View* view = View::For(child);
  view->Widget()->setParent(parent);
  view->Sync();
  return *views_.emplace(&child, view)->second;
}

// Call it after the new list has been filled from live models: what is not in the list gets
// hidden, and a list from before could still hold a view that is retired here.
void ChildViews::HideAllBut(const std::vector<View*>& shown) {
  std::erase_if(views_, [&](const auto& entry) {
    View* view = entry.second;
    if (!std::ranges::count(shown, view)) view->Widget()->hide();
    if (view->Model()) return false;
    view->Retire();
    return true;
  });
}

void Grid::Sync(const YORDialog& container) {
  if (std::exchange(layoutRevision_, container.LayoutRevision()) != container.LayoutRevision()) Rearrange(container);
  for (View* child : placed_) child->Sync();
}

void Grid::SetMargin(int pixels) { area_->layout()->setContentsMargins(pixels, pixels, pixels, pixels); }

void Grid::AppendTabStops(std::vector<QWidget*>& stops) const {
  for (const View* child : placed_) child->AppendTabStops(stops);
}

// A Qt grid never forgets a row, so each arrangement gets a new one.
void Grid::Rearrange(const YORDialog& container) {
  const standin::Arrangement arrangement = standin::Arrange(container);
  // A widget takes a second layout only when the first is gone. Deleting a layout leaves its
  // widgets alive.
  delete area_->layout();
  auto* grid = new QGridLayout(area_);
  grid->setContentsMargins({});
  grid->setSpacing(kSpacing);
  grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);  // takes effect only where nothing stretches
  for (const int row : arrangement.resizableRows) grid->setRowStretch(row, 1);
  for (const int column : arrangement.resizableColumns) grid->setColumnStretch(column, 1);

  placed_.clear();
  for (const standin::Placement& placement : arrangement.placements) {
    View& child = children_.Of(*placement.widget, area_);
    const YORGridCell& cell = placement.cell;
    child.Widget()->show();
    grid->addWidget(child.Widget(), cell.row, cell.column, cell.rowSpan, cell.columnSpan,
                    HorizontalAlignment(placement) | VerticalAlignment(placement, *child.Widget()));
    placed_.push_back(&child);
  }
  children_.HideAllBut(placed_);

  // A splitter asks for the sizes of its panes while they are still empty, and Qt keeps the answers.
  area_->updateGeometry();
}

// Any other model becomes a frame, so this never returns null, unlike MakeControlView and
// MakeFieldView, and would swallow their models if it were asked first.
View* MakeContainerView(YORDialog& model) {
  if (auto* tabs = dynamic_cast<YORDlgTabContainer*>(&model)) return new TabsView(*tabs);
  if (auto* splitter = dynamic_cast<YORDlgSplitter*>(&model)) return new SplitterView(*splitter);
  return new FrameView(model);
}

}  // namespace desk

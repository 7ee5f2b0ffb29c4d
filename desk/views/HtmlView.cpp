/*
 * Shows a page from disk in a text browser, with sections that open and close at a click. Refresh
 * calls Load for a new page or refresh count, Load keeps the text in page_, and Render draws it
 * from there. A click on a link changes page_ itself, so open and closed sections last until the
 * next Load.
 */
#include <QScrollBar>
#include <QTextBrowser>

#include "desk/views/View.h"
#include "standin/debugging/Sections.h"
#include "standin/host/Files.h"

namespace desk {
namespace {

// Qt runs no script and hides no element, so the view does what the script of a trace page would.
class HtmlView : public ViewOf<YORDlgHtmlView, Sized<QTextBrowser>> {
 public:
  explicit HtmlView(YORDlgHtmlView& model) : ViewOf(model) {
    qt_->setOpenLinks(false);
    connect(qt_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { ToggleSection(link.fragment()); });
  }

 private:
  void Refresh() override {
    constexpr int kUsualWidth = 80;
    constexpr int kUsualHeight = 22;
    const QSize wanted(WidthOf(PositiveOr(model_->GetVisibleTextWidth(), kUsualWidth)),
                       HeightOf(PositiveOr(model_->GetVisibleTextHeight(), kUsualHeight)));
    qt_->SetSizes(wanted, wanted / 2);

    const std::pair version(model_->GetPage(), model_->GetRefreshCount());
    // Other changes of the model come here too, and a reload then would lose the sections the user
    // has opened.
    if (std::exchange(shownVersion_, version) != version) Load(model_->GetPage());
  }

  void Load(const std::filesystem::path& file) {
    try {
      page_ = file.empty() ? "" : standin::ReadFile(file);
    } catch (const YORError& error) {
      // The message is shown as the page, escaped because Render treats it as HTML.
      page_ = QString(error.what()).toHtmlEscaped().toStdString();
    }
    qt_->setSearchPaths({QString::fromStdString(file.parent_path())});
    Render();
    qt_->scrollToAnchor(kLatestHit);
  }

  void ToggleSection(const QString& name) {
    // setHtml goes back to the top, so the position is put back afterwards.
    const int position = qt_->verticalScrollBar()->value();
    standin::sections::Toggle(page_, name.toStdString());
    Render();
    qt_->verticalScrollBar()->setValue(position);
  }

  void Render() {
    QString html = QString::fromStdString(standin::sections::WithoutCollapsed(page_));
    const qsizetype hit = html.lastIndexOf(R"(<i class="HighLight">)");
    // Without a highlight there is no anchor, and the page stays at its top.
    if (hit >= 0) html.insert(hit, QString(R"(<a name="%1"></a>)").arg(kLatestHit));
    qt_->setHtml(html);
  }

  static constexpr const char* kLatestHit = "latest-hit";

  std::pair<std::filesystem::path, int> shownVersion_;
  std::string page_;
};

}  // namespace

View* MakeHtmlView(YORDlgHtmlView& model) { return new HtmlView(model); }

}  // namespace desk

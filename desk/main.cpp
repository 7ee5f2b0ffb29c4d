#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "desk/window/Desk.h"
#include "standin/frame/FileMenu.h"
#include "standin/settings/Defaults.h"

namespace {

// Qt gives up on a display with a page of advice about plug-ins, and aborts.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::cerr << YORMsgCatalog("Desk")("NoDisplay") << std::endl;
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  const standin::Host host(standin::UserConfigurationFolder());
  qInstallMessageHandler(ExplainMissingDisplay);
  const QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);

  standin::FillInDefaultSettings();
  desk::Desk desk;
  for (int i = 1; i < argc; ++i) standin::file_menu::Open(argv[i]);
  return QApplication::exec();
}

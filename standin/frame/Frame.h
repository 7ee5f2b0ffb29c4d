#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Quillbook/host/frame.h"
#include "standin/host/Host.h"

namespace standin {

// The application frame's state: an editor for each open document, the command headers and the toolbar.
class Frame : public HostState {
 public:
  Frame();

  static Frame& Current() { return Host::State<Frame>(); }

  YORApplicationFrame& ApplicationFrame() { return applicationFrame_; }
  YORFrmLayout& Layout() { return layout_; }

  // The editor of a document that has just been opened becomes the current one.
  const YORListVal<YORHandle<YORFrmEditor>>& Editors() const { return editors_; }
  YORFrmEditor* EditorOf(const YORDocument* document) const;
  YORFrmEditor* CurrentEditor() const { return currentEditor_; }
  void SetCurrentEditor(YORFrmEditor* editor);

  // A header replaces a former one of its name.
  void Adopt(YORCommandHeader& header);
  YORCommandHeader* FindHeader(std::string_view name);

  // The workbench's entries, in groups with separators between them.
  const YORCmdAccesses& Toolbar();

 private:
  void OpenEditor(YORDocument& document);
  void CloseEditor(const YORDocument& document);
  void LoadWorkbench();

  YORApplicationFrame applicationFrame_;
  YORFrmLayout layout_;
  YORListVal<YORHandle<YORFrmEditor>> editors_;
  YORWeak<YORFrmEditor> currentEditor_;
  std::map<YORString, YORHandle<YORCommandHeader>, std::less<>> headers_;
  YORCmdAccesses toolbar_;
  bool workbenchLoaded_ = false;
};

// A header that one of the host's other modules brings to the workbench; a static object makes the entry.
// Its title, help and icon are in the catalog "Workbench".
struct WorkbenchEntry {
  enum class Group { Parameters, Relations, Collections, Sets, Tools, Panels, MenusOnly };

  WorkbenchEntry(Group group, YORString header, YORString commandClass, YORString argument = {});

  Group group;
  YORString header;
  YORString commandClass;
  YORString argument;
};

}  // namespace standin

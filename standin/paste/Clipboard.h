#pragma once

#include <map>

#include "standin/host/Host.h"
#include "standin/paste/Transfer.h"

namespace standin {

// What was last copied, in each of its formats and as it was then.
class Clipboard : public HostState {
 public:
  Clipboard();

  static Clipboard& Current() { return Host::State<Clipboard>(); }

  bool IsEmpty() const { return contents_.empty(); }

  // Both answer false, and keep what they held, when none of the objects can be copied. Cut deletes only what it
  // copied.
  bool Copy(const Objects& objects);
  bool Cut(const Objects& objects);

  // Both answer the copies that found a place.
  Objects Paste(const YORPathElement& target) const;
  Objects PasteAsLinkedResult(const YORPathElement& target) const;

  void EndCommands() override { contents_.clear(); }

 private:
  using Operation = decltype(&YORICutAndPastable::Paste);
  using FormatLister = decltype(&YORICutAndPastable::ListPasteFormats);

  Objects PasteWith(Operation paste, FormatLister listFormats, const YORPathElement& target) const;
  void KeepParametersOf(const YORDocument* document);
  Container& KeptParameters();

  std::map<const YORFormat*, YORExtraction> contents_;
  YORHandle<Container> keptParameters_;  // in place of those of closed documents
  YOREventSubscriber subscriber_;
};

// Moves the objects by way of a clipboard of its own. An object stays unless its copy found a place. Within a document,
// the relations that used a parameter go on with its copy.
void DragAndDrop(const Objects& objects, const YORPathElement& target);

}  // namespace standin

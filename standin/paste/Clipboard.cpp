/*
 * Keeps copied features by format, pastes them into a target and carries out drag and drop. Copy
 * and Cut fill the contents; both pastes look there for a format that the target's adapter lists,
 * then delete the copies that got no father. DragAndDrop leaves those contents alone: Move sends
 * the sources through a container of its own into the destination, and deletes the sources whose
 * copies survived. When a document is about to unload, the kept relations are switched from its
 * parameters to substitutes.
 */
#include "standin/paste/Clipboard.h"

#include <algorithm>
#include <vector>

#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/documents/Product.h"
#include "standin/documents/Session.h"
#include "standin/knowledge/Relation.h"
#include "standin/paste/Removal.h"

namespace standin {
namespace {

struct Gesture : HostState {
  int type = 0;
};

const YORFormat* OrdinaryFormat() { return YORFormat::GetRegisteredFormat(YORFormat::kPart); }

// What is pasted onto an instance goes into the document that it is an instance of.
YORPathElement Destination(const YORPathElement& target) {
  // A target that does not end in a product is used as it is.
  const OrvelProduct_var product = target.Leaf();
  if (!product) return target;
  const Feature_var publisher = product->GetParameterPublisher();
  const YORPathElement inContext = publisher->BuildPath(target);
  // The path through the instance is kept only if it really ends at the publisher; otherwise the
  // publisher's own path is used.
  return inContext.Leaf() == publisher ? inContext : publisher->BuildPath();
}

// Removing one copy may remove others, so those that are left are known only once all unplaced ones are gone. Where
// none was, the copies were seen once.
Objects WithoutUnplaced(Objects copies) {
  bool removedAny = false;
  std::vector<bool> wereRemoved;
  wereRemoved.reserve(static_cast<std::size_t>(copies.Size()));
  for (const Feature_var copy : copies) {
    // Having no father marks a copy as unplaced. One that an earlier removal took along is not
    // removed again.
    if (!copy->Father() && !copy->IsRemoved()) {
      copy->Remove();
      removedAny = true;
    }
    wereRemoved.push_back(copy->IsRemoved());
  }
  if (removedAny) {
    // The recorded flags may be out of date here: if removing the second copy also removes the
    // first, the first was already noted as present. Hence each copy is asked again.
    copies.RemoveIf([](const Feature_var& copy) { return copy->IsRemoved(); });
  } else {
    std::size_t position = 0;
    // The position advances with each call, so this relies on RemoveIf asking about the copies
    // once each and in their order.
    copies.RemoveIf([&](const YORBaseUnknown_var&) { return wereRemoved[position++]; });
  }
  return copies;
}

// The two stages of a drag and drop.
class Move {
 public:
  explicit Move(Container& destination) : drop_(destination, OrdinaryFormat()) {}

  void Run(Objects sources, const YORPasteTargets& targets) {
    // The answer is not needed, but the call is: it deletes unplaced copies, after which CopyOf
    // gives null for their sources.
    WithoutUnplaced(drop_.Run(drag_.Run(sources, /*targets=*/nullptr), &targets));
    // A source without a living copy leaves the list here and so escapes the removal below.
    sources.RemoveIf([this](const YORBaseUnknown_var& source) { return !CopyOf(source); });

    const removal::Gathered going = removal::Gather(sources);
    for (const Feature_var& source : going.features) {
      // Relations must be redirected before the removal, while the source parameters are still
      // there to be looked up and replaced. Descendants are visited as well, since a parameter may
      // lie deep within a source.
      Redirect(*source);
      source->ForEachDescendant([this](Feature& descendant) { Redirect(descendant); });
    }
    removal::Remove(going);

    // The source may have been in the way of its own name.
    for (const Feature_var source : sources) UpdatePastedObjectName(CopyOf(source), source->DisplayName());
  }

 private:
  Feature_var CopyOf(const YORBaseUnknown_var& source) const {
    // Two steps lead from a source to its final copy: the drag transfer gives the intermediate
    // copy, the drop transfer the one made from that. A removed copy counts as none.
    const Feature_var copy = drop_.IsAssociatedTo(drag_.IsAssociatedTo(source));
    return copy && !copy->IsRemoved() ? copy : nullptr;
  }

  void Redirect(Feature& source) const {
    const Parameter_var parameter = &source;
    if (!parameter || source.GetContainer() != &drop_.Destination()) return;
    for (const Relation_var& relation : YOROnly<Relation>(parameter->Relations(YORIRymParm::Role::Any))) {
      // A relation that was moved too is skipped, since it has a copy of its own. If relations r
      // and s use p, and p and r are moved, only s is switched to the copy of p.
      if (!CopyOf(relation)) relation->ReplaceParameter(parameter, CopyOf(parameter));
    }
  }

  Transfer drag_{OrdinaryFormat()};
  Transfer drop_;
};

}  // namespace

Clipboard::Clipboard() {
  // The event comes while the document is still unloading, so its parameters can still be read and
  // imported.
  AddCallback(&subscriber_, Session::Current().Events(), Session::kDocumentUnloading,
              [this](const YOREvent& event) { KeepParametersOf(static_cast<YORDocument*>(event.data)); });
}

bool Clipboard::Copy(const Objects& objects) {
  const auto copiable = std::ranges::find_if(
      objects, [](const YORBaseUnknown_var& object) { return object.Answers<YORICutAndPastable>(); });
  if (copiable == objects.end()) return false;

  // The first object that has an adapter speaks for the whole list; the others are handed to it
  // unfiltered.
  const YORICutAndPastable_var adapter = *copiable;
  std::map<const YORFormat*, YORExtraction> extracted;
  for (const YORFormat* format : adapter->ListExtractFormats()) {
    YORExtraction extraction = adapter->Extract(objects, format);
    // A format without objects gets no entry, so a later paste passes over it to the next format
    // listed.
    if (!extraction.objects.IsEmpty()) extracted.emplace(format, std::move(extraction));
  }
  if (extracted.empty()) return false;
  contents_ = std::move(extracted);
  // The substitutes served the relations of the former contents, so they are let go only after
  // those have been replaced.
  keptParameters_ = nullptr;
  return true;
}

bool Clipboard::Cut(const Objects& objects) {
  Transfer transfer(OrdinaryFormat());
  const Objects copies = transfer.Run(Transfer::Gather(objects, OrdinaryFormat()), /*targets=*/nullptr);
  if (copies.IsEmpty()) return false;
  // Only the ordinary format is filled, so after a cut there is nothing under the linked format.
  contents_ = {{OrdinaryFormat(), {&transfer.Destination(), copies}}};
  keptParameters_ = nullptr;

  Objects copied = objects;
  // Objects that the transfer did not copy are taken out before the removal is gathered. This must
  // happen while the transfer is alive, for it alone knows what was copied.
  copied.RemoveIf([&](const YORBaseUnknown_var& object) { return !transfer.IsAssociatedTo(object); });
  removal::Remove(removal::Gather(copied));
  return true;
}

Objects Clipboard::Paste(const YORPathElement& target) const {
  return PasteWith(&YORICutAndPastable::Paste, &YORICutAndPastable::ListPasteFormats, target);
}

Objects Clipboard::PasteAsLinkedResult(const YORPathElement& target) const {
  return PasteWith(&YORICutAndPastable::Link, &YORICutAndPastable::ListLinkFormats, target);
}

Objects Clipboard::PasteWith(Operation paste, FormatLister listFormats, const YORPathElement& target) const {
  const YORPasteTargets targets = {Destination(target)};
  // The adapter is that of the target, which decides both the formats and how the copies are made.
  YORICutAndPastable& adapter = *targets.First().Find<YORICutAndPastable>();
  for (const YORFormat* format : (adapter.*listFormats)()) {
    const auto content = contents_.find(format);
    // The first listed format that has contents settles the matter: if its paste yields nothing,
    // no further format is tried.
    if (content != contents_.end()) return WithoutUnplaced((adapter.*paste)(content->second.objects, &targets, format));
  }
  return {};
}

// The relations that it holds can then still be pasted.
void Clipboard::KeepParametersOf(const YORDocument* document) {
  const auto content = contents_.find(OrdinaryFormat());
  if (content == contents_.end()) return;

  // The features are collected first, so the walk through the container is over before relations
  // are changed.
  Objects features;
  Container::Of(content->second.container.Object())->ForEachFeature([&](Feature& feature) {
    features.Append(&feature);
  });
  std::unordered_map<Parameter_var, YORIRymParm_var> kept;
  for (const Relation_var& relation : YOROnly<Relation>(features)) {
    for (const Parameter_var parameter : relation->Parameters()) {
      if (parameter->GetDocument() != document) continue;
      // The lookup creates an empty entry for a new parameter, which is then filled once. Two
      // relations that use the same parameter therefore share one substitute and stay tied to a
      // common value.
      YORIRymParm_var& substitute = kept[parameter];
      if (!substitute)
        substitute = YORIVudInternalFactory_var(&KeptParameters())->ImportParameter(parameter, /*keepLink=*/false);
      relation->ReplaceParameter(parameter, substitute);
    }
  }
}

// Made only once a document goes, so that most copies make and close no container for it, and so tell the tree of
// no change.
Container& Clipboard::KeptParameters() {
  if (!keptParameters_) keptParameters_ = YORMake<Container>();
  return *keptParameters_;
}

void DragAndDrop(const Objects& objects, const YORPathElement& target) {
  // Set for the whole gesture, so that GetCCPType reports a drag and drop to code called during
  // the move.
  const YORScopedValue dragging(Host::State<Gesture>().type, YORCCP_Actor::kDragAndDrop);
  const YORPasteTargets targets = {Destination(target)};
  const Feature_var holder = targets.First().Find<YORISpecObject>();

  Objects sources = Transfer::Gather(objects, OrdinaryFormat());
  // A source that contains the holder cannot be moved into itself, so it is dropped from the list.
  // Dragging a tool onto a feature inside it thus leaves the tool where it is.
  sources.RemoveIf([&](const Feature_var& source) { return holder->IsUnder(*source); });
  Move(*holder->GetContainer()).Run(std::move(sources), targets);
}

}  // namespace standin

int YORCCP_Actor::GetCCPType() { return standin::Host::State<standin::Gesture>().type; }

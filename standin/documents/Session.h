#pragma once

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/documents/Session.h"
#include "standin/documents/Document.h"
#include "standin/host/Host.h"

namespace standin {

struct LinkedFeature;

// The documents that are open.
class Session : public HostState {
 public:
  // Published by Events(), with the YORDocument* as data.
  static constexpr const char* kDocumentOpened = YORSession::DocumentOpenedEvent();  // made or read, and complete
  static constexpr const char* kDocumentClosing = "DocumentClosing";                 // still complete
  static constexpr const char* kDocumentSaved = "DocumentSaved";
  static constexpr const char* kDocumentChanged = "DocumentChanged";  // amid each change: only take note of it

  // The same for documents that come and go because others need them, and for the open ones too.
  static constexpr const char* kDocumentLoaded =
      YORSession::ContainerLoadedEvent();                                 // read from its file, before it is opened
  static constexpr const char* kDocumentUnloading = "DocumentUnloading";  // still complete

  // Published by Events() for YORIRedrawEvent, with the Feature* as data.
  static constexpr const char* kRedraw = "Redraw";
  static constexpr const char* kRedrawNode = "RedrawNode";

  static Session& Current() { return Host::State<Session>(); }

  YORCallbackManager* Events() const { return events_.get(); }

  // In the order of their opening.
  const YORListVal<Document_var>& Documents() const { return documents_; }

  // Also those that are loaded only because others need them.
  const YORListVal<Document_var>& LoadedDocuments() const { return loaded_; }

  // The loaded document that is stored in that file, or null.
  Document_var Find(const std::filesystem::path& file) const;

  // An empty name gives "Part1", "Part2"... or "Product1"...
  Document_var NewPart(const YORUnicodeString& name = {});
  Document_var NewProduct(const YORUnicodeString& name = {});

  // Also loads the documents that it needs; one that is open already is given as it is.
  // Throws a YORError that names the file and the line at fault, and then has changed nothing.
  Document_var Open(const std::filesystem::path& file);

  // The same without opening it. It stays for as long as an open document points to it.
  Document_var Load(const std::filesystem::path& file);

  // Opens one that is loaded.
  Document_var Admit(const Document_var& document);

  // Those, and the loaded ones that they refer or point to at any remove. Pointing to `closed` does not count.
  YORListVal<Document_var> WithDependencies(YORListVal<Document_var> documents, const Document* closed = nullptr) const;

  // Both throw a YORError that says why, and then leave the file as it was.
  void Save(YORDocument& document);
  void SaveAs(YORDocument& document, const std::filesystem::path& file);

  // Discards unsaved changes; its features count as removed from here on. A second call does nothing.
  // A document whose features an open one refers to, such as a part of an assembly, only leaves Documents(): it
  // stays loaded as it is for as long as it is needed.
  void Close(YORDocument& document);

  // Closes it even so. The documents that referred to its features lose them; those that point to it wait for it.
  void Unload(YORDocument& document);

  void CloseDocuments() override;

 private:
  // The links of each document, listed once while nothing changes.
  using LinkLists = std::unordered_map<const Document*, std::vector<LinkedFeature>>;

  void Keep(const Document_var& document);
  void AnnounceNewFile(Document& document);
  YORListVal<Document_var> WithDependencies(YORListVal<Document_var> documents, const Document* closed,
                                            LinkLists& lists) const;
  YORListVal<Feature_var> LinkedFeaturesPointingTo(const Document& document, LinkLists& lists) const;
  void Unload(YORDocument& document, LinkLists lists);
  void Withdraw(const Document_var& document);
  void UnloadUnneeded(const Document& closed);
  YORUnicodeString NameOrNext(const YORUnicodeString& name, const YORUnicodeString& base) const;

  YORHandle<YORCallbackManager> events_ = YORMake<YORCallbackManager>();
  YORListVal<Document_var> documents_;
  YORListVal<Document_var> loaded_;  // the open ones and those that they need
  YORIdentitySet closing_;
};

}  // namespace standin

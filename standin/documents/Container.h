#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standin/documents/Feature.h"
#include "standin/documents/FeatureTable.h"
#include "standin/documents/NameIndex.h"

namespace standin {

class Document;

// Owns its features, with or without a father, until they are removed. The factories are extensions of its late type.
class Container : public YORIContainer, public YORILinkableObject {
 public:
  static constexpr const char* kLateType = "YORFeatCont";
  static constexpr const char* kPartLateType = "YORPrtCont";
  static constexpr const char* kProductLateType = "YORProdCont";
  static constexpr const char* kClipboardLateType = "YORClipboardCont";

  explicit Container(std::string_view lateType = kLateType, Document* document = nullptr);
  ~Container() override;

  // The container that an extension extends, or that a handle holds; null for anything else.
  static Container* Of(const YORBaseUnknown* object) { return YORQuery<Container>(object); }

  const YORMetaClass& GetMetaObject() const override { return lateType_; }
  YORUnicodeString GetNextName(const YORUnicodeString& base) const override {
    return NumberedNames().Next(base.Characters());
  }
  YORDocument* GetDocument() const override;

  bool IsClipboard() const { return isClipboard_; }

  // A new feature without a father.
  template <class T = Feature, class... Arguments>
  YORHandle<T> Create(Arguments&&... arguments) {
    const YORHandle<T> feature = YORMake<T>(std::forward<Arguments>(arguments)...);
    Adopt(*feature);
    return feature;
  }

  // Takes in a feature that no container has held, with its children.
  void Adopt(Feature& feature);

  Feature* Root() const { return root_; }
  void SetRoot(Feature& root) {
    root_ = &root;
    NotePlaceChange();
  }

  // By Feature::Identifier; null when there is none.
  Feature* Find(int identifier) const;

  // The highest that was ever given.
  int LastIdentifier() const { return lastIdentifier_; }

  // In no particular order. `visit` must not add or take away any.
  template <class Visit>
  void ForEachFeature(Visit visit) const {
    features_.ForEach(visit);
  }
  std::size_t FeatureCount() const { return features_.Size(); }

  // The features that have held a link name, oldest first: any, or one for that object of whatever document. The
  // walk over all makes no list; `visit` must not add or take away any.
  template <class Visit>
  void ForEachPointer(Visit visit) const {
    for (const int identifier : pointers_) {
      if (Feature* feature = Find(identifier)) visit(*feature);
    }
  }
  YORListVal<Feature_var> PointersTo(const YORLinkName& name) const;
  bool HasHeldLinkNames() const { return !pointers_.empty(); }

  // Removes every feature, without deletion events.
  void Close();

 private:
  friend class Feature;
  friend class DocumentReader;

  // The identifiers of the features that have held a link name for one object, ascending, each once: mostly one,
  // which needs no block of its own.
  struct Pointers {
    int first = 0;
    std::vector<int> others;  // above the first

    void Add(int identifier);
  };

  // Made when a name is first asked for, so that a container that gives none, such as a clipboard, counts none.
  const NameIndex& NumberedNames() const;

  void AdoptAs(int identifier, Feature& feature);
  void Forget(Feature& feature);
  void NoteChange();
  void NotePointer(const Feature& feature, const Property& value);
  YORListVal<Feature_var> FindEach(const Pointers& pointers) const;

  const YORMetaClass& lateType_;
  const bool isClipboard_;  // asked at each change of a feature
  YORWeak<Document> document_;
  FeatureTable features_;
  Feature* root_ = nullptr;
  mutable std::optional<NameIndex> numberedNames_;
  // The identifiers of the features that have held a link name, in order: by the object's identifier where it names
  // no publication, otherwise by the publication's name.
  std::unordered_map<int, Pointers> pointersToObjects_;
  std::unordered_map<YORUnicodeString, Pointers> pointersToPublications_;
  std::vector<int> pointers_;  // all of those, in order
  int lastIdentifier_ = 0;
};

}  // namespace standin

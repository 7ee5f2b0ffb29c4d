/*
 * Turns a document into JSON text and back. Writing starts at the root and follows references to
 * further trees of features, until no new tree turns up. Reading first makes the features of a
 * file, then gives them attributes and state in separate passes, and restores flags and stamps
 * last, so that a reference may point forward. A reference into another document looks in the
 * session, then among the documents of the same request, and only then reads that file with a
 * further reader. The readers share one list of documents, which is what ends a cycle.
 */
#include "standin/documents/DocumentFile.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "standin/documents/FileId.h"
#include "standin/documents/JsonTree.h"
#include "standin/documents/Part.h"
#include "standin/documents/Product.h"
#include "standin/documents/Session.h"
#include "standin/host/Files.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "Quillbook document";
// The reader compares this for equality, so raising it shuts out files written with the earlier
// number.
constexpr int kVersion = 1;

// Features are walked recursively, so a file must not nest them without end.
constexpr int kDeepestNesting = 500;

// Leaves room for the features that are made after loading.
constexpr int kHighestIdentifier = std::numeric_limits<int>::max() / 2;

// A volatile feature has a negative identifier, which holds only within the file.
class DocumentWriter {
 public:
  // Paths are written relative to the folder of the target file, not of the file that the document
  // has now, so saving into another folder still gives paths that fit.
  DocumentWriter(const Document& document, const fs::path& file) : document_(document), folder_(file.parent_path()) {}

  std::string Text() {
    const Json heading = {{"format", kFormat},
                          {"version", kVersion},
                          {"type", document_.IsA()},
                          {"lastIdentifier", document_.Content().LastIdentifier()}};
    // The heading is dumped as a complete object, then its closing brace becomes a comma so that
    // the features can follow as one more member: {"a":1} turns into {"a":1, and goes on from
    // there. The final text closes both the list and the object.
    std::string text = heading.dump();
    text.back() = ',';
    text += "\"features\":[";

    const char* separator = "\n";
    const auto write = [&](const Feature& feature) { text += std::exchange(separator, ",\n") + Line(feature).dump(); };
    // The root has to be the first feature written, because the reader makes the first one the
    // root and refuses any other type there.
    Include(*document_.Content().Root());
    // Encoding a value may include another tree and so lengthen the list during the loop. The
    // index and the size are therefore looked at anew each time; iterators would not survive the
    // growth.
    for (std::size_t next = 0; next < tops_.size(); ++next) {
      // A handle of its own, not a reference into the vector, which may move its elements while
      // this tree is being written.
      const Feature_var top = tops_[next];
      write(*top);
      top->ForEachDescendant(write);
    }
    return text + "\n]}\n";
  }

 private:
  void Include(const Feature& feature) {
    // Queues the top of the tree rather than the feature, since a feature can be read only after
    // its father. The set lets a tree in once, which also ends the walk when trees refer to each
    // other.
    if (included_.Insert(&feature.Top())) tops_.emplace_back(&feature.Top());
  }

  int IdentifierOf(const Feature& feature) {
    if (!feature.IsVolatile()) return feature.Identifier();
    // The first volatile feature gets -1, the next -2, and so on. One that is already known keeps
    // its number, so its own line and the references to it agree whichever is written first.
    return volatiles_.try_emplace(&feature, -1 - static_cast<int>(volatiles_.size())).first->second;
  }

  Json Line(const Feature& feature) {
    // The reader counts occurrences of the lateType key to find the line of an error, so each
    // feature's line needs it once.
    Json line = {{"id", IdentifierOf(feature)}, {"lateType", feature.IsA()}, {"name", feature.GetName().Utf8()}};
    if (!feature.UserName().IsEmpty()) line["userName"] = feature.UserName().Utf8();
    if (feature.Father()) line["father"] = IdentifierOf(*feature.Father());
    if (!feature.Attributes().IsEmpty()) line["attributes"] = Encode(feature.Attributes());

    Properties state;
    feature.SaveState(state);
    if (!state.IsEmpty()) line["state"] = Encode(state);
    // Written only when false, as the reader takes an absent member for true. Empty names,
    // attributes and states are left out in the same way.
    if (!feature.IsUpToDate()) line["upToDate"] = false;
    line["stamp"] = feature.GetUpdateStamp();
    return line;
  }

  Json Encode(const Properties& properties) {
    Json encoded = Json::object();
    for (const auto& [name, property] : properties) {
      // The variant's type picks the overload. The ordered JSON object keeps the order of the
      // properties, in which the reader gives them back.
      encoded[name] = std::visit([this](const auto& value) { return Encode(value); }, property);
    }
    return encoded;
  }

  Json Encode(std::monostate) { return nullptr; }
  Json Encode(bool value) { return value; }
  Json Encode(int value) { return value; }
  // A stamp, a path and a list are wrapped in an object whose one key tells their type. A bare
  // stamp would come back as an int and be refused beyond the range of int, and a bare path would
  // come back as text.
  Json Encode(YORUpdateStamp value) { return {{"stamp", value}}; }
  Json Encode(const YORUnicodeString& value) { return value.Utf8(); }
  Json Encode(const fs::path& value) { return {{"file", Relative(value)}}; }
  Json Encode(const YORRawColldouble& values) { return {{"reals", EncodeEach(values)}}; }
  Json Encode(const YORListValYORUnicodeString& values) { return {{"texts", EncodeEach(values)}}; }
  Json Encode(const YORListValYORISpecObject_var& values) { return {{"features", EncodeEach(values)}}; }

  Json Encode(double value) {
    // JSON has no spelling for infinity or NaN, and the library would write null in their place,
    // so the value would be lost without a word.
    if (!std::isfinite(value)) throw YORError("The document holds a number that is not finite, and cannot be saved.");
    return value;
  }

  Json Encode(const YORISpecObject_var& value) {
    const Feature* feature = Feature::Of(value);
    // A reference to a removed feature is saved as no value, since its identifier could not be
    // resolved on reading.
    if (!feature || feature->IsRemoved()) return nullptr;
    // A volatile feature is saved along with the document that refers to it, under a negative
    // identifier. A feature of this document is included as well, because its tree need not hang
    // below the root.
    if (feature->IsVolatile() || feature->GetContainer() == &document_.Content()) {
      Include(*feature);
      return {{"feature", IdentifierOf(*feature)}};
    }

    YORDocument* other = feature->GetDocument();
    if (!other) return nullptr;
    if (other->StorageName().IsEmpty()) RefuseUnsaved(*other);
    // The identifier counts within the other document, so it needs the file beside it. The other
    // document must have one by now, or the line above has thrown.
    return {{"feature", feature->Identifier()}, {"in", Relative(Document::Of(*other).File())}};
  }

  Json Encode(const YORLinkName& name) {
    Json encoded = {{"link", name.object}, {"in", RelativeFileOf(FileId::Of(name.document))}};
    if (!name.publication.IsEmpty()) encoded["publication"] = name.publication.Utf8();
    return encoded;
  }

  // Of two documents that need each other, the first to be saved names no file, and is modified when the other has one.
  const std::string& RelativeFileOf(const FileId& pointed) {
    const Document_var loaded = pointed.Loaded();
    // The key holds the loaded document too, because two unsaved documents both have an empty path
    // and would otherwise share an entry. A new entry starts as an empty name.
    const auto [entry, isNew] = pointedFiles_.try_emplace({pointed.File(), loaded.get()});
    if (!isNew) return entry->second;
    if (!pointed.File().empty()) return entry->second = Relative(pointed.File());
    // An unsaved document may stay unnamed only when this one is among its dependencies; otherwise
    // saving stops here. If neither had to have a file first, two documents that need each other
    // could never be saved.
    if (loaded && !Session::Current().WithDependencies({loaded}).Contains(&document_)) RefuseUnsaved(*loaded);
    return entry->second;
  }

  [[noreturn]] static void RefuseUnsaved(const YORDocument& other) {
    throw YORError("The document refers to " + other.DisplayName().Utf8() + ", which has no file. Save that first.");
  }

  template <class List>
  Json EncodeEach(const List& values) {
    // Starting from an array makes an empty list come out as [] and not as null, which the reader
    // would not accept as a list.
    Json encoded = Json::array();
    for (const auto& value : values) encoded.push_back(Encode(value));
    return encoded;
  }

  // A file /a/b/x seen from the folder /a/c becomes ../b/x. Where no relative path exists, as
  // between two drives, the full path is written.
  std::string Relative(const fs::path& file) const { return FullPath(file).lexically_proximate(folder_).string(); }

  const Document& document_;
  const fs::path folder_;
  std::vector<Feature_var> tops_;
  YORIdentitySet included_;
  std::unordered_map<const Feature*, int> volatiles_;
  // A map leaves its entries in place as it grows, so the references that RelativeFileOf returns
  // stay valid.
  std::map<std::pair<fs::path, const Document*>, std::string> pointedFiles_;
};

using JsonValue = JsonTree::Value;

int ToInteger(const JsonValue& value) {
  using Limits = std::numeric_limits<int>;
  // The range is checked before the cast, so 3000000000 is refused instead of wrapping to a
  // negative number. A real such as 2.0 is refused as well.
  const bool fits = value.GetKind() == JsonTree::Kind::Integer && value.Integer() >= Limits::min() &&
                    value.Integer() <= Limits::max();
  if (!fits) throw YORError("a whole number is missing or out of range");
  return static_cast<int>(value.Integer());
}

YORUpdateStamp ToStamp(const JsonValue& value) {
  if (!value.IsInteger()) throw YORError("a stamp is no whole number");
  return value.Integer();
}

const JsonValue& Required(const JsonValue* member, const char* name) {
  if (!member) throw YORError(std::string("\"") + name + "\" is missing");
  return *member;
}

const JsonValue& Member(const JsonValue& object, const char* name) { return Required(object.Find(name), name); }

std::span<const JsonValue> Items(const JsonValue& list) {
  if (!list.IsList()) throw YORError("a list was expected");
  return list.Items();
}

std::string_view TextOr(const JsonValue& object, const char* name, std::string_view absent) {
  const JsonValue* member = object.Find(name);
  return member ? member->Text() : absent;
}

// As JSON compares them: a number of any kind with the same value is equal.
bool Equals(const JsonValue& value, int number) { return value.IsNumber() && value.Real() == number; }
bool Equals(const JsonValue& value, std::string_view text) { return value.IsText() && value.Text() == text; }

// A feature without a father has depth 0 and its children 1. The recursion stays shallow during
// reading because Attach refuses deeper nesting before it appends.
int DepthOf(const Feature& feature) { return feature.Father() ? DepthOf(*feature.Father()) + 1 : 0; }

}  // namespace

// Reads one file. The documents read for one request are shared, so that those which need each other are found.
class DocumentReader {
 public:
  DocumentReader(const fs::path& file, const Session& session, YORListVal<Document_var>& documents)
      : file_(file), text_(ReadFile(file)), session_(session), documents_(documents) {}

  Document_var Read() {
    try {
      // The entries keep pointers into this tree, so they must not be used once this block is
      // left.
      const JsonTree tree(text_);
      ReadContent(tree.Root());
      return document_;
    } catch (const JsonTree::SyntaxError& error) {
      Fail(error.offset, "it is cut short or damaged, or is no Quillbook document");
    } catch (const JsonTree::WrongKind&) {
      Fail(OffsetOfCurrentFeature(), "a value is of the wrong kind");
    } catch (const YORError& error) {
      // An error in a needed document passes through the reader of each document that led to it,
      // and each puts its own file and line in front. The message thus reads as a path from the
      // requested file to the cause.
      Fail(OffsetOfCurrentFeature(), error.what());
    }
  }

 private:
  // The members of a feature's line, found in one pass over it. Of a key that comes twice, the last counts.
  struct Line {
    explicit Line(const JsonValue& line) {
      // A line that is no object counts as one without members, and is then refused because its
      // lateType is missing.
      for (const JsonValue& member : line.IsObject() ? line.Items() : std::span<const JsonValue>()) {
        if (const JsonValue** kept = Slot(member.Key())) *kept = &member;
      }
    }

    const JsonValue** Slot(std::string_view key) {
      // The length rules out most keys first, so at most three comparisons are made. An unknown
      // key has no slot and is ignored.
      switch (key.size()) {
        case 2: return key == "id" ? &id : nullptr;
        case 4: return key == "name" ? &name : nullptr;
        case 5: return key == "state" ? &state : key == "stamp" ? &stamp : nullptr;
        case 6: return key == "father" ? &father : nullptr;
        case 8:
          return key == "lateType"   ? &lateType
                 : key == "userName" ? &userName
                 : key == "upToDate" ? &upToDate
                                     : nullptr;
        case 10: return key == "attributes" ? &attributes : nullptr;
        default: return nullptr;
      }
    }

    const JsonValue* id = nullptr;
    const JsonValue* lateType = nullptr;
    const JsonValue* name = nullptr;
    const JsonValue* userName = nullptr;
    const JsonValue* father = nullptr;
    const JsonValue* attributes = nullptr;
    const JsonValue* state = nullptr;
    const JsonValue* upToDate = nullptr;
    const JsonValue* stamp = nullptr;
  };

  // What the last pass gives a feature, taken from its line while that is at hand. A value of the wrong kind is kept
  // as it is, to be refused in its turn.
  struct Ending {
    explicit Ending(const Line& line) : upToDate(line.upToDate), stamp(line.stamp) {
      // A good value is copied and its pointer cleared, so a pointer that is still set means a
      // value of the wrong kind. GiveTo reads that one again, and the error then arises in the
      // last pass, with the right feature as the current one.
      if (upToDate && upToDate->IsBoolean()) isUpToDate = std::exchange(upToDate, nullptr)->Boolean();
      if (stamp && stamp->IsInteger()) savedStamp = ToStamp(*std::exchange(stamp, nullptr));
    }

    void GiveTo(Feature& feature) const {
      // Flag and stamp go straight into the fields and after the other passes, because
      // GiveAttributes touches the feature and what the file says must have the last word.
      feature.upToDate_ = upToDate ? upToDate->Boolean() : isUpToDate;
      if (stamp) feature.stamp_ = ToStamp(*stamp);
      if (savedStamp) feature.stamp_ = *savedStamp;
    }

    const JsonValue* upToDate;
    const JsonValue* stamp;
    bool isUpToDate = true;
    std::optional<YORUpdateStamp> savedStamp;
  };

  // What the later passes read of a line.
  struct Entry {
    const JsonValue* attributes;
    const JsonValue* stateMember;
    Ending ending;
    Feature* feature;  // held by the document, or among the volatile ones
    Properties state;
  };

  void ReadContent(const JsonValue& content) {
    ReadHeading(content);
    const std::span<const JsonValue> lines = Items(Member(content, "features"));
    document_->Content().features_.Reserve(lines.size());
    for (const JsonValue& written : lines) {
      // Set before the line is taken apart, so that a failure in it is reported at this feature.
      current_ = entries_.size() + 1;
      const Line line(written);
      // NewFeature runs before the entry is added, and so sees an empty list for the first feature
      // only. That is how it knows the root.
      entries_.push_back({line.attributes, line.state, Ending(line), NewFeature(line)});
    }
    if (entries_.empty()) throw YORError("the document is empty");

    // Values are decoded only when the features of the whole file exist, since an attribute may
    // refer to a feature that comes later.
    ForEachEntry([this](Entry& entry) {
      GiveAttributes(*entry.feature, Decode(entry.attributes));
      entry.state = Decode(entry.stateMember);
    });
    // Loading a state may rely on attributes: DocumentLink requires its link name at this point.
    // FinishLoading waits in turn until LoadState has run for the last feature.
    ForEachEntry([](Entry& entry) { entry.feature->LoadState(entry.state); });
    // Each state goes as soon as it has served, while it is at hand.
    ForEachEntry([](Entry& entry) {
      entry.feature->FinishLoading(entry.state);
      entry.state = {};
    });
    ForEachEntry([](Entry& entry) { entry.ending.GiveTo(*entry.feature); });
  }

  void ReadHeading(const JsonValue& content) {
    const JsonValue* format = content.Find("format");
    if (!format || !Equals(*format, kFormat)) throw YORError("it is no Quillbook document");
    if (!Equals(Member(content, "version"), kVersion)) throw YORError("it is of another version of Quillbook");
    const std::string type(Member(content, "type").Text());
    if (type != YORPartDocumentType && type != YORProductDocumentType) throw YORError("it is no part or product");

    document_ = YORMake<Document>(type);
    // The file is set before the document joins the shared list, because Needed recognises a
    // document there by its file.
    document_->file_ = file_;
    document_->Content().lastIdentifier_ =
        std::clamp(ToInteger(Member(content, "lastIdentifier")), 0, kHighestIdentifier);
    // The document joins the list before its features are read. One that it needs, and that needs
    // it in return, then finds it there instead of reading the same file again without end.
    documents_.Append(document_);
  }

  Feature* NewFeature(const Line& line) {
    const std::string_view lateType = Required(line.lateType, "lateType").Text();
    const Feature_var feature = NewBlank(lateType);
    if (!feature) throw YORError("the type \"" + std::string(lateType) + "\" is unknown");
    feature->name_ = Required(line.name, "name").Text();
    feature->alias_ = line.userName ? line.userName->Text() : "";

    const int identifier = ToInteger(Required(line.id, "id"));
    // Zero belongs to neither kind, as positive identifiers are the document's and negative ones
    // are volatile. A number that is already taken would make references ambiguous.
    if (identifier == 0 || identifier > kHighestIdentifier || Find(identifier)) throw YORError("its id is not valid");
    const JsonValue* father = line.father;
    // Checked before the feature is entered under its own number, so a feature with id 5 and
    // father 5 is refused, and no circle of fathers can arise.
    if (father && !Find(ToInteger(*father))) throw YORError("its father must come before it");
    if (identifier > 0) {
      document_->Content().AdoptAs(identifier, *feature);
    } else {
      volatiles_[identifier] = feature;
    }

    if (entries_.empty()) MakeRoot(*feature);
    if (father) Attach(*feature, *Find(ToInteger(*father)));
    return feature.get();
  }

  // As SetAttribute of each, in their order, whose names come once each. A feature that is read has none yet, and takes
  // the decoded list as it is.
  static void GiveAttributes(Feature& feature, Properties attributes) {
    if (attributes.IsEmpty()) return;
    if (!feature.attributes_.IsEmpty()) {
      for (auto& [name, value] : attributes) feature.SetAttribute(name, std::move(value));
      return;
    }
    // A feature without a container, as a volatile one may be, still records its uses; only the
    // container's note of pointers is left out.
    Container* const container = feature.GetContainer();
    for (const auto& [name, value] : attributes) {
      if (container) container->NotePointer(feature, value);
      ForEachFeatureIn(value, [&](const YORISpecObject_var& used) { feature.Use(*Feature::Of(used)); });
    }
    // Moved only after the loop, which still reads the values. As the list goes in whole, the
    // notes of pointers and uses had to be made by hand above.
    feature.attributes_ = std::move(attributes);
    feature.Touch();
  }

  // A file holds runs of features of one late type, so the class found for the last one is tried first.
  Feature_var NewBlank(std::string_view lateType) {
    if (lateType != lastLateType_) {
      // A type without a maker is remembered too, and leads to a null feature, which NewFeature
      // reports as an unknown type.
      lastMaker_ = FeatureClass::MakerOf(lateType);
      lastLateType_ = lateType;
    }
    return lastMaker_ ? lastMaker_(lateType) : nullptr;
  }

  void MakeRoot(Feature& feature) {
    const char* rootType = document_->IsA() == YORPartDocumentType ? Part::kLateType : Product::kLateType;
    // The root must belong to the document itself and fit its type: a part document starts with a
    // part, a product document with a product.
    if (feature.IsVolatile() || feature.IsA() != rootType) throw YORError("the first feature is not the root");
    document_->Content().SetRoot(feature);
  }

  static void Attach(Feature& feature, Feature& father) {
    // A father at depth 499 still takes a child, which is then at 500; a father at 500 takes none.
    if (DepthOf(father) >= kDeepestNesting) throw YORError("the features are nested too deeply");
    if (!father.Append(&feature)) throw YORError("its father cannot hold it");
  }

  Feature* Find(int identifier) const {
    // Volatile features are held only in this map, so it is asked first; other numbers go to the
    // container. Null means that the number is not known so far.
    const auto found = volatiles_.find(identifier);
    return found == volatiles_.end() ? document_->Content().Find(identifier) : found->second.get();
  }

  template <class Step>
  void ForEachEntry(Step step) {
    // The member itself is the counter, so an error thrown in a step is reported at the line of
    // the entry it was working on.
    for (current_ = 1; current_ <= entries_.size(); ++current_) step(entries_[current_ - 1]);
  }

  // Of a key that comes twice, the first place and the last value count.
  Properties Decode(const JsonValue* object) {
    Properties properties;
    if (!object) return properties;
    if (!object->IsObject()) throw JsonTree::WrongKind();
    properties.Reserve(object->Items().size());
    for (const JsonValue& value : object->Items()) {
      // From {"a":1,"b":2,"a":3} come a = 3 and then b = 2: the repeat is skipped, and Find gives
      // the last value at the first place.
      if (!value.RepeatsAnEarlierKey(*object)) properties.Set(value.Key(), Decode(*object->Find(value.Key())));
    }
    return properties;
  }

  Property Decode(const JsonValue& value) {
    switch (value.GetKind()) {
      case JsonTree::Kind::Null: return {};
      case JsonTree::Kind::Boolean: return value.Boolean();
      case JsonTree::Kind::Real: return value.Real();
      case JsonTree::Kind::Integer:
      // A whole number becomes an int, so a double must be written with its fraction. The writer
      // does so, and 3.0 comes back as a double.
      case JsonTree::Kind::Unsigned: return ToInteger(value);
      case JsonTree::Kind::Text: return YORUnicodeString(value.Text());
      default: break;
    }
    if (const JsonValue* stamp = value.Find("stamp")) return ToStamp(*stamp);
    if (const JsonValue* file = value.Find("file")) return Absolute(*file);
    if (value.Contains("link")) return DecodeLink(value);
    if (const JsonValue* reals = value.Find("reals")) return DecodeEach<double>(*reals, &JsonValue::Real);
    if (const JsonValue* texts = value.Find("texts")) return DecodeEach<YORUnicodeString>(*texts, &JsonValue::Text);
    if (const JsonValue* features = value.Find("features")) return ResolveEach(*features);
    // An object with none of the keys above must be a reference to a feature; if it is not,
    // Resolve reports that "feature" is missing.
    const YORISpecObject_var feature = Resolve(value);
    // A feature that its document no longer has gives a property without a value, not one that
    // holds a null object.
    return feature ? Property(feature) : Property();
  }

  YORLinkName DecodeLink(const JsonValue& link) {
    const JsonValue& in = Member(link, "in");
    auto known = pointedDocuments_.find(in.Text());
    if (known == pointedDocuments_.end()) known = pointedDocuments_.emplace(in.Text(), nullptr).first;
    YORIDocId_var& pointed = known->second;
    // Links with the same file name share one identifier object. Only the name is kept here:
    // unlike Resolve, this does not go through Needed, so the pointed document is not read. An
    // empty name stands for a document that had no file when this one was saved.
    if (!pointed) pointed = YORMake<FileId>(in.Text().empty() ? fs::path() : Absolute(in));
    return {pointed, ToInteger(*link.Find("link")), YORUnicodeString(TextOr(link, "publication", ""))};
  }

  template <class Item, class Read>
  static YORListVal<Item> DecodeEach(const JsonValue& values, Read read) {
    YORListVal<Item> items;
    for (const JsonValue& value : Items(values)) items.Append(Item((value.*read)()));
    return items;
  }

  YORListValYORISpecObject_var ResolveEach(const JsonValue& references) {
    YORListValYORISpecObject_var features;
    for (const JsonValue& reference : Items(references)) {
      // Nulls and features that another document has lost are dropped, so the list can be shorter
      // than in the file, and positions in it may shift.
      if (Feature* feature = reference.IsNull() ? nullptr : Resolve(reference)) features.Append(feature);
    }
    return features;
  }

  // Null for a feature that another document has lost since.
  Feature* Resolve(const JsonValue& reference) {
    const int identifier = ToInteger(Member(reference, "feature"));
    if (const JsonValue* in = reference.Find("in")) return Needed(Absolute(*in))->Content().Find(identifier);
    Feature* feature = Find(identifier);
    // Within its own file a missing feature means damage and ends the reading. In another
    // document, which may have changed since, it gives null.
    if (!feature) throw YORError("it refers to a feature that is missing");
    return feature;
  }

  Document_var Needed(const fs::path& file) {
    // A document that is open in the session is used as it is, with its unsaved changes, rather
    // than read a second time.
    if (const Document_var loaded = session_.Find(file)) return loaded;
    // A document found here may still be in the middle of its own reading. Its features exist
    // nonetheless, since references are decoded only after that step, though their attributes may
    // not be complete.
    const auto read = std::ranges::find_if(documents_, [&](const Document_var& at) { return at->File() == file; });
    return read != documents_.end() ? *read : DocumentReader(file, session_, documents_).Read();
  }

  // An absolute name replaces the folder when joined. FullPath then gives the one spelling by
  // which Needed compares files.
  fs::path Absolute(const JsonValue& relative) const { return FullPath(file_.parent_path() / relative.Text()); }

  // The parser keeps no positions, but each feature has this key once.
  std::size_t OffsetOfCurrentFeature() const {
    std::size_t offset = 0;
    for (std::size_t count = 0; count < current_ && offset != std::string::npos; ++count) {
      offset = text_.find("\"lateType\"", offset + 1);
    }
    return offset;
  }

  [[noreturn]] void Fail(std::size_t offset, const std::string& reason) {
    // Volatile features were not adopted by the document's container, so they are removed here
    // before the reader goes.
    for (const auto& [identifier, feature] : volatiles_) feature->Remove();
    // An offset past the end, as when a key was not found, is cut to the length of the text and so
    // names the last line.
    const auto line = std::count(text_.begin(), text_.begin() + std::min(offset, text_.size()), '\n') + 1;
    throw YORError(file_.string() + ", line " + std::to_string(line) + ": " + reason +
                   (reason.ends_with('.') ? "" : "."));
  }

  const fs::path file_;
  const std::string text_;
  const Session& session_;
  YORListVal<Document_var>& documents_;
  Document_var document_;
  std::deque<Entry> entries_;
  std::unordered_map<int, Feature_var> volatiles_;
  std::map<std::string, YORIDocId_var, std::less<>> pointedDocuments_;  // by the name that the file gives
  std::size_t current_ = 0;                                             // the feature being read, from 1
  std::string lastLateType_;
  FeatureClass::Maker lastMaker_ = nullptr;
};

fs::path FullPath(const fs::path& file) {
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  // This also works for a file that does not exist yet: the part of the path that exists is
  // resolved, and the rest is only tidied.
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : resolved;
}

std::string DocumentText(const Document& document, const fs::path& file) {
  try {
    return DocumentWriter(document, file).Text();
  } catch (const Json::exception&) {
    // Dumping fails on text that is not UTF-8. File names go in as the system gives them, while
    // the other texts are converted first.
    throw YORError("The document refers to a file whose name is not UTF-8, and cannot be saved.");
  }
}

YORListVal<Document_var> ReadDocuments(const fs::path& file, const Session& session) {
  YORListVal<Document_var> documents;
  // The requested document comes first in the list, because it is entered before any of its
  // references is followed. If a needed document fails, the exception drops the whole list.
  DocumentReader(file, session, documents).Read();
  return documents;
}

}  // namespace standin

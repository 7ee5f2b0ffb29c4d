// What the copy-and-paste adapters share.
#pragma once

#include <optional>
#include <string_view>

#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/knowledge/Relation.h"

// Which way one stage of a copy goes.
enum class YORPasteStage {
  IntoClipboard,
  OutOfClipboard,
  Cross,  // from document to document
};

// Something that is worked out once for all the objects of a stage, or for those of a stage that share one more key.
// It outlasts the stage, so it must hold no handle.
template <class T>
class YORPerPaste {
 public:
  template <class Compute>
  T& Of(const YORBaseUnknown_Associations& associations, Compute compute) {
    return Of(associations, nullptr, compute);
  }

  template <class Compute>
  T& Of(const YORBaseUnknown_Associations& associations, const void* key, Compute compute) {
    if (associations_.get() != &associations || key_ != key) {
      value_ = compute();
      associations_ = &associations;
      key_ = key;
    }
    return value_;
  }

 private:
  YORWeak<const YORBaseUnknown_Associations> associations_;
  const void* key_ = nullptr;  // compared only
  T value_{};
};

// What a YORPerPaste may keep of an object: no reference, and null once the object has gone.
template <class T>
class YORPerPasteRef {
 public:
  YORPerPasteRef() = default;
  YORPerPasteRef(const YORHandle<T>& object) : object_(object.get()) {}

  YORHandle<T> Get() const { return object_.get(); }

 private:
  YORWeak<T> object_;
};

// Where the copies without a father that a stage pastes onto a product go: a set of the product's reference.
class YORProductTarget {
 public:
  explicit YORProductTarget(const YORISpecObject_var& target) : product_(OrvelProduct_var(target)) {}

  // `otherwise` unless the target is a product with a reference. The set is asked for when the first copy needs it,
  // since that may make it.
  template <class SetOf>
  YORIParmPublisher_var SetOfReference(const YORIParmPublisher_var& otherwise, SetOf setOf) {
    const OrvelProduct_var product = product_.Get();
    const YORIParmPublisher_var reference = product ? product->GetReferenceProduct() : nullptr;
    if (!reference) return otherwise;
    YORIParmPublisher_var set = set_.Get();
    if (!set) set_ = set = setOf(reference);
    return set;
  }

 private:
  YORPerPasteRef<OrvelProduct> product_;
  YORPerPasteRef<YORIParmPublisher> set_;
};

namespace YORPasteSupport {

YORPasteStage StageOf(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy);

// The same for a copy in `destination`, worked out once for each pair of containers that follow each other in a stage.
YORPasteStage StageOf(const YORBaseUnknown_var& source, const YORIContainer_var& destination,
                      const YORBaseUnknown_Associations& associations);

// Whether pasted objects are to stay out of the publisher that they were pasted onto; the second reads it once for a
// stage.
bool IsOldMode();
bool IsOldMode(const YORBaseUnknown_Associations& associations);

// Without a last "_" that a number other than zero follows.
YORUnicodeString StripNumericSuffix(const YORUnicodeString& name);

// Whether it has a name of its own, rather than its prototype's with such a suffix.
bool IsNamedApartFrom(const YORISpecObject_var& feature, const YORISpecObject_var& prototype);
bool HasChosenAlias(const YORISpecObject_var& feature);

// The alias of `object`, or `otherwise` when it can have none.
YORUnicodeString AliasOr(const YORBaseUnknown_var& object, const YORUnicodeString& otherwise);

bool IsFormula(const YORIRymRelation_var& relation);
bool IsFatherPasted(const YORISpecObject_var& copy, const YORBaseUnknown_Associations& associations);

// Null for what is no literals root.
YORIParmPublisher_var RootOf(const YORILiteralsRoot_var& literalsRoot);

// The same for the container that a stage's copies lie in, worked out once for all of them.
YORIParmPublisher_var RootOfCopies(const YORIContainer_var& container, const YORBaseUnknown_Associations& associations);
// Whether that container is a literals root, asked once for all of them.
bool IsLiteralsRoot(const YORIContainer_var& container, const YORBaseUnknown_Associations& associations);

// Whether the format is for a product while the feature lies in a part.
bool GoesFromPartToProduct(const YORBaseUnknown_var& feature, const YORFormat* format);

// False, with nothing done, when the sibling has no father that can take the feature.
bool InsertBefore(const YORISpecObject_var& sibling, const YORISpecObject_var& feature);

// The relations that are pasted from now on make their own local copies of outside parameters.
void ForgetPastedCopies();

// Takes the feature out of the objects to delete, and has the user told. The first key is one of the formula dialog's,
// the second one of the knowledge errors'.
void RefuseDeletion(YORListValYORBaseUnknown_var& objects, const YORISpecObject_var& feature, std::string_view key,
                    std::string_view summaryKey = "YORVUDDovInParamWarningHd");

}  // namespace YORPasteSupport

// A feature's attributes, and the comment and URLs that are kept in them.
#include <array>

#include "standin/documents/Container.h"
#include "standin/documents/ExternalReference.h"

namespace standin {
namespace {

// Holds the address and then the name of each.
constexpr const char* kURLs = "URLs";

}  // namespace

void Feature::SetAttribute(std::string_view name, Property value) {
  if (const Property* present = attributes_.Find(name); present && *present == value) return;
  if (Container* container = GetContainer()) container->NotePointer(*this, value);
  ForEachFeatureIn(value, [this](const YORISpecObject_var& feature) { Use(*Of(feature)); });
  StopUsingEach(attributes_.Set(name, std::move(value)));
  Touch();
}

void Feature::StopUsingEach(const Property& former) {
  ForEachFeatureIn(former, [this](const YORISpecObject_var& feature) { StopUsing(*Of(feature)); });
}

void Feature::UnsetAttribute(std::string_view name) { SetAttribute(name, {}); }

void Feature::RemoveAttribute(std::string_view name) {
  if (!HasAttribute(name)) return;
  StopUsingEach(attributes_.Erase(name));
  Touch();
}

void Feature::DropFromAttributes(const Feature& gone) {
  const auto isGone = [&](const YORISpecObject_var& feature) { return feature.Object() == gone.GetImpl(); };
  bool changed = false;
  for (auto& [name, value] : attributes_) {
    if (auto* features = std::get_if<YORListValYORISpecObject_var>(&value)) {
      changed |= features->RemoveIf(isGone) > 0;
    } else if (const auto* feature = std::get_if<YORISpecObject_var>(&value); feature && isGone(*feature)) {
      value = {};
      changed = true;
    }
  }
  if (changed) Touch();
}

bool Feature::IsValuated(std::string_view name) const {
  return HasAttribute(name) && !attributes_.FindAs<std::monostate>(name);
}

int Feature::GetInteger(std::string_view name) const { return attributes_.Get<int>(name); }

double Feature::GetDouble(std::string_view name) const { return attributes_.Get<double>(name); }

YORUnicodeString Feature::GetString(std::string_view name) const { return attributes_.Get<YORUnicodeString>(name); }

YORUpdateStamp Feature::GetStamp(std::string_view name) const { return attributes_.Get<YORUpdateStamp>(name); }

YORISpecObject_var Feature::GetSpecObject(std::string_view name) const {
  if (const auto* external = attributes_.FindAs<YORLinkName>(name)) return FindObject(*external);
  return attributes_.Get<YORISpecObject_var>(name);
}

YORListValYORISpecObject_var Feature::GetSpecObjects(std::string_view name) const {
  return attributes_.Get<YORListValYORISpecObject_var>(name);
}

void Feature::SetInteger(std::string_view name, int value) { SetAttribute(name, value); }

void Feature::SetDouble(std::string_view name, double value) { SetAttribute(name, value); }

void Feature::SetString(std::string_view name, const YORUnicodeString& value) { SetAttribute(name, value); }

void Feature::SetStamp(std::string_view name, YORUpdateStamp value) { SetAttribute(name, value); }

void Feature::SetSpecObject(std::string_view name, const YORISpecObject_var& value) {
  SetAttribute(name, value ? Property(value) : Property());
}

void Feature::SetSpecObjects(std::string_view name, const YORListValYORISpecObject_var& values) {
  SetAttribute(name, YOROnly<YORISpecObject>(values));
}

YORUnicodeString Feature::GetComment() const { return GetString(YORRYM_SPECATTR_Pcomment); }

void Feature::SetComment(const YORUnicodeString& comment) {
  if (comment != GetComment()) SetString(YORRYM_SPECATTR_Pcomment, comment);
}

YORListVal<YORUserURL> Feature::GetURLs() const {
  const auto texts = attributes_.Get<YORListValYORUnicodeString>(kURLs);
  YORListVal<YORUserURL> urls;
  for (int position = 1; position < texts.Size(); position += 2) urls.Append({texts[position], texts[position + 1]});
  return urls;
}

void Feature::SetURLs(const YORListVal<YORUserURL>& urls) {
  YORListValYORUnicodeString texts;
  for (const YORUserURL& url : urls) texts.AppendAll(std::array{url.address, url.name});
  urls.IsEmpty() ? RemoveAttribute(kURLs) : SetAttribute(kURLs, texts);
}

void Feature::SetURL(const YORUserURL& url, int position) {
  YORListVal<YORUserURL> urls = GetURLs();
  if (urls.HasPosition(position)) {
    urls[position] = url;
  } else {
    urls.Append(url);
  }
  SetURLs(urls);
}

void Feature::RemoveURL(int position) {
  YORListVal<YORUserURL> urls = GetURLs();
  if (urls.HasPosition(position)) urls.RemovePosition(position);
  SetURLs(urls);
}

}  // namespace standin

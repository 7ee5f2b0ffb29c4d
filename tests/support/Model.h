// Documents for tests:
//   TestPart part;
//   auto height = part.AddLength("Height", "5mm");
//   height.Set("7mm");
//   EXPECT_EQ(height.Text(), "7mm");
// These classes are handles: each converts to any other handle, compares with it, and reaches its object with ->.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Quillbook/host/documents.h"
#include "Quillbook/host/knowledge.h"
#include "standin/documents/Session.h"
#include "standin/knowledge/RelationExp.h"

class TestParameter : public standin::Parameter_var {
 public:
  TestParameter() = default;
  explicit TestParameter(const YORBaseUnknown_var& parameter) : standin::Parameter_var(parameter) {}

  // A text as the user would type it, or a number in internal units. The test fails when it is refused.
  void Set(const YORRymValue& value) const;

  std::string Text() const;

  // Relative to its root.
  std::string Name() const;

  // In model units, both inclusive.
  void SetRange(double minimum, double maximum) const;
};

// A relation with a body.
class TestRelation : public standin::RelationExp_var {
 public:
  TestRelation() = default;
  explicit TestRelation(const YORBaseUnknown_var& relation) : standin::RelationExp_var(relation) {}

  std::string Name() const { return (*this)->Name().Utf8(); }
  std::string Body() const { return (*this)->Body().Utf8(); }
};

// A publisher. A root keeps its parameters in its current set; those of a root or a set are the user's, and those of
// any other feature belong to it.
class TestFeature : public standin::Feature_var {
 public:
  TestFeature() = default;
  explicit TestFeature(const YORBaseUnknown_var& feature) : standin::Feature_var(feature) {}

  TestParameter AddParameter(const YORIRymType_var& type, const YORUnicodeString& name) const;
  TestParameter AddParameter(const YORIRymType_var& type, const YORUnicodeString& name, const YORRymValue& value) const;
  TestParameter AddLength(const YORUnicodeString& name, const YORUnicodeString& value = "0mm") const;
  TestParameter AddAngle(const YORUnicodeString& name, const YORUnicodeString& value = "0deg") const;
  TestParameter AddReal(const YORUnicodeString& name, double value = 0) const;
  TestParameter AddInteger(const YORUnicodeString& name, int value = 0) const;
  TestParameter AddString(const YORUnicodeString& name, const YORUnicodeString& value = {}) const;
  TestParameter AddBoolean(const YORUnicodeString& name, bool value = false) const;

  // A late type that the host does not know becomes a kind of shape.
  TestFeature AddFeature(const YORUnicodeString& name, std::string_view lateType = "MechanicalFeature") const;
  TestFeature AddBody(const YORUnicodeString& name) const;
  TestFeature AddGeometricalSet(const YORUnicodeString& name) const;
  TestFeature AddOrderedGeometricalSet(const YORUnicodeString& name) const;
  TestFeature AddSketch(const YORUnicodeString& name) const;

  // A constraint on a length or an angle, as the value says; its Parameter() holds that.
  TestFeature AddDimension(const YORUnicodeString& name, const YORUnicodeString& value) const;

  TestFeature AddParameterSet(const YORUnicodeString& name) const;
  TestFeature AddRelationSet(const YORUnicodeString& name) const;

  // They go where parameters would, and name parameters relative to the root. The test fails on an invalid body.
  TestRelation AddFormula(const TestParameter& output, const YORUnicodeString& body) const;
  TestRelation AddRule(const YORUnicodeString& name, const YORUnicodeString& body) const;
  TestRelation AddCheck(const YORUnicodeString& name, const YORUnicodeString& body) const;
  TestRelation AddLaw(const YORUnicodeString& name, const YORListValYORUnicodeString& realFormals,
                      const YORUnicodeString& body) const;

  // The current ones, made when they are missing.
  TestFeature ParameterSet() const;
  TestFeature RelationSet() const;

  // That of a dimension constraint.
  TestParameter Parameter() const;

  // By relative name, and by name at any depth; null when there is none.
  TestParameter Parameter(const YORUnicodeString& name) const;
  TestFeature Find(const YORUnicodeString& name) const;

  std::string Name() const;
  std::vector<std::string> ChildNames() const;

  // All that would be saved of it and its children, stamps aside: two are equal when nothing has changed.
  std::string Snapshot() const;
};

// The root of a document of the session.
class TestDocument : public TestFeature {
 public:
  explicit TestDocument(const standin::Document_var& document) : TestFeature(document->Root()), document_(document) {}

  standin::Document& Document() const { return *document_; }

  // Publishes an object of the document under its reference product.
  TestFeature Publish(const YORUnicodeString& name, const YORBaseUnknown_var& object) const;
  TestFeature Product() const;

  void SaveAs(const std::filesystem::path& file) const;
  void Close() const;

 private:
  standin::Document_var document_;
};

class TestPart : public TestDocument {
 public:
  TestPart() : TestPart("Bracket") {}
  explicit TestPart(const YORUnicodeString& name) : TestDocument(standin::Session::Current().NewPart(name)) {}
  explicit TestPart(const standin::Document_var& document) : TestDocument(document) {}

  static TestPart Open(const std::filesystem::path& file) { return TestPart(standin::Session::Current().Open(file)); }
};

class TestProduct : public TestDocument {
 public:
  TestProduct() : TestProduct("Assembly") {}
  explicit TestProduct(const YORUnicodeString& name) : TestDocument(standin::Session::Current().NewProduct(name)) {}
  explicit TestProduct(const standin::Document_var& document) : TestDocument(document) {}

  static TestProduct Open(const std::filesystem::path& file) {
    return TestProduct(standin::Session::Current().Open(file));
  }

  // Named "Bracket.1" and so on.
  TestFeature AddInstance(const TestDocument& component) const;
};

// Notes the names of the features whose redraw is asked for, in either form.
class RedrawLog {
 public:
  RedrawLog();

  std::vector<std::string> names;

 private:
  YORHandle<YOREventSubscriber> subscriber_ = YORMake<YOREventSubscriber>();
};

// The messages of the errors that a scope has collected.
std::vector<std::string> MessagesOf(const YORErrorScope& scope);

// The names of parameters, relative to their roots, and of other features.
template <class Handles>
std::vector<std::string> NamesOf(const Handles& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) {
    names.push_back(TestParameter(object) ? TestParameter(object).Name() : TestFeature(object).Name());
  }
  return names;
}

/*
 * Builds and inspects documents through handles. The Add methods choose the place for a new
 * object, create it through the host and return a handle to it; the typed parameter methods go
 * through AddParameter, and the relations through Defined. A refused value or body is a non-fatal
 * failure, so the test goes on and still gets its handle. Snapshot turns a whole subtree into
 * text, so that states before and after an action can be compared.
 */
#include "tests/support/Model.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <sstream>

#include "standin/component/Dictionary.h"
#include "standin/documents/Part.h"
#include "standin/documents/Product.h"

using namespace YORParmDictionary;
using standin::Feature;
using standin::Session;

namespace {

// Starts a line of text for each feature of a tree. Property values are variants, and std::visit
// sends each to the Write overload for its type. References are written as paths and names, not as
// addresses, so texts taken at different moments can be compared.
class SnapshotWriter {
 public:
  // max_digits10 is 17 for an IEEE double, enough to tell any two values apart. The stream's
  // default of 6 digits would print 0.1234567 and 0.1234568 alike.
  SnapshotWriter() { text_ << std::setprecision(std::numeric_limits<double>::max_digits10); }

  void WriteTree(const Feature& feature, const std::string& indent) {
    standin::Properties state;
    feature.SaveState(state);
    text_ << indent << feature.IsA() << " " << feature.GetName() << " " << feature.UserName();
    WriteProperties(feature.Attributes());
    WriteProperties(state);
    text_ << "\n";
    // Children follow in their own order, two spaces deeper, so a changed order or depth shows in
    // the text too.
    for (const Feature* child : feature.Children()) WriteTree(*child, indent + "  ");
  }

  std::string Text() const { return text_.str(); }

 private:
  void WriteProperties(const standin::Properties& properties) {
    for (const auto& [name, property] : properties) {
      text_ << " " << name << "=";
      std::visit([this](const auto& value) { Write(value); }, property);
    }
  }

  void Write(std::monostate) { text_ << "none"; }
  void Write(const YORISpecObject_var& feature) { text_ << YORRymParmServices::GetObjectPathname(feature); }
  void Write(const YORLinkName& name) { text_ << name.document->GetPath() << "#" << name.object << name.publication; }
  void Write(const auto& value) { text_ << value; }

  template <class T>
  void Write(const YORListVal<T>& items) {
    // A semicolon ends each item instead of separating them: the integers 1 and 2 give "1;2;".
    for (const T& item : items) {
      Write(item);
      text_ << ";";
    }
  }

  std::ostringstream text_;
};

TestFeature Appended(Feature& father, const YORISpecObject_var& child) {
  father.Append(child);
  return TestFeature(child);
}

YORIRymRelationFactory_var RelationFactoryOf(const TestFeature& feature) { return feature->GetFeatContainer(); }

// Puts a new relation into the tree and gives it its body. Under a root it goes into the relation
// set, under any other feature directly into that feature. With an empty body the relation stays
// as it was created.
TestRelation Defined(const TestFeature& publisher, const YORIRymRelationExp_var& relation,
                     const YORUnicodeString& body) {
  (publisher.Answers<YORILiteralsRoot>() ? publisher.RelationSet() : publisher)->Append(relation);
  if (body.IsEmpty()) return TestRelation(relation);
  // The relation must be appended by now, since BodyUnder reads the body against the relation's
  // publisher.
  EXPECT_TRUE(relation->ChangeBody(standin::BodyUnder(relation->Publisher(), body))) << "Invalid body: " << body;
  return TestRelation(relation);
}

}  // namespace

void TestParameter::Set(const YORRymValue& value) const {
  EXPECT_TRUE((*this)->Valuate(value)) << Name() << " refused its new value.";
}

std::string TestParameter::Text() const { return (*this)->Show().Utf8(); }

std::string TestParameter::Name() const { return (*this)->RelativeName(nullptr).Utf8(); }

void TestParameter::SetRange(double minimum, double maximum) const {
  (*this)->Options()->SetRange({{minimum, YORBoundKind::Inclusive}, {maximum, YORBoundKind::Inclusive}});
}

TestParameter TestFeature::AddParameter(const YORIRymType_var& type, const YORUnicodeString& name) const {
  // For a root the father becomes its current set, so the parameter below gets the User access
  // mode. Under a feature that is neither a root nor a set, the mode stays as CreateUnder left it.
  const TestFeature father = Answers<YORILiteralsRoot>() ? ParameterSet() : *this;
  const TestParameter parameter(standin::Parameter::CreateUnder(*father, type, name));
  if (father.Answers<YORIRymParameterSet>()) parameter->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
  return parameter;
}

TestParameter TestFeature::AddParameter(const YORIRymType_var& type, const YORUnicodeString& name,
                                        const YORRymValue& value) const {
  const TestParameter parameter = AddParameter(type, name);
  parameter.Set(value);
  return parameter;
}

TestParameter TestFeature::AddLength(const YORUnicodeString& name, const YORUnicodeString& value) const {
  return AddParameter(LengthType(), name, value);
}

TestParameter TestFeature::AddAngle(const YORUnicodeString& name, const YORUnicodeString& value) const {
  return AddParameter(AngleType(), name, value);
}

TestParameter TestFeature::AddReal(const YORUnicodeString& name, double value) const {
  return AddParameter(RealType(), name, value);
}

TestParameter TestFeature::AddInteger(const YORUnicodeString& name, int value) const {
  return AddParameter(IntegerType(), name, value);
}

TestParameter TestFeature::AddString(const YORUnicodeString& name, const YORUnicodeString& value) const {
  return AddParameter(StringType(), name, value);
}

TestParameter TestFeature::AddBoolean(const YORUnicodeString& name, bool value) const {
  return AddParameter(BooleanType(), name, value);
}

TestFeature TestFeature::AddFeature(const YORUnicodeString& name, std::string_view lateType) const {
  // A type that has no base in the host's dictionary is declared first, with MechanicalFeature as
  // its base, so that the next line can create a feature of it.
  if (!fct_FindMetaObject(lateType).base) standin::DeclareLateType(lateType, standin::MechanicalFeature::kLateType);
  return TestFeature(standin::AddFeature(**this, lateType, name));
}

TestFeature TestFeature::AddBody(const YORUnicodeString& name) const {
  return TestFeature(standin::AddBody(**this, name));
}

TestFeature TestFeature::AddGeometricalSet(const YORUnicodeString& name) const {
  return TestFeature(standin::AddGeometricalSet(**this, name, /*ordered=*/false));
}

TestFeature TestFeature::AddOrderedGeometricalSet(const YORUnicodeString& name) const {
  return TestFeature(standin::AddGeometricalSet(**this, name, /*ordered=*/true));
}

TestFeature TestFeature::AddSketch(const YORUnicodeString& name) const {
  return AddFeature(name, standin::Sketch::kLateType);
}

TestFeature TestFeature::AddDimension(const YORUnicodeString& name, const YORUnicodeString& value) const {
  // "20mm" parses as a length and gives LengthType; "30deg" does not and gives AngleType. A text
  // that is neither also gets AngleType, and the test fails in Set when the angle refuses it.
  const YORIRymType_var type = YORRymValue::Parse(value, LengthType()) ? LengthType() : AngleType();
  const TestFeature constraint(standin::AddDimension(**this, name, type));
  constraint.Parameter().Set(value);
  return constraint;
}

TestFeature TestFeature::AddParameterSet(const YORUnicodeString& name) const {
  return Appended(**this, YORIRymSetFactory_var((*this)->GetFeatContainer())->CreateParameterSet(name));
}

TestFeature TestFeature::AddRelationSet(const YORUnicodeString& name) const {
  return Appended(**this, YORIRymSetFactory_var((*this)->GetFeatContainer())->CreateRelationSet(name));
}

TestRelation TestFeature::AddFormula(const TestParameter& output, const YORUnicodeString& body) const {
  return Defined(*this, RelationFactoryOf(*this)->CreateFormula("", output), body);
}

TestRelation TestFeature::AddRule(const YORUnicodeString& name, const YORUnicodeString& body) const {
  return Defined(*this, RelationFactoryOf(*this)->CreateProgram(name), body);
}

TestRelation TestFeature::AddCheck(const YORUnicodeString& name, const YORUnicodeString& body) const {
  return Defined(*this, RelationFactoryOf(*this)->CreateCheck(name), body);
}

TestRelation TestFeature::AddLaw(const YORUnicodeString& name, const YORListValYORUnicodeString& realFormals,
                                 const YORUnicodeString& body) const {
  // The formals are added and renamed before Defined sets the body, because the body refers to
  // them by name. With the formals x and y, the law already has two real parameters when a body
  // that uses x and y is read.
  const YORIRymRelationExp_var law = RelationFactoryOf(*this)->CreateLaw(name);
  for (const YORUnicodeString& formalName : realFormals) {
    const YORIRymParm_var formal = standin::Parameter::Create((*this)->GetContainer(), RealType(), "");
    YORIRymLaw_var(law)->AddFormalParameter(formal);
    formal->Rename(formalName);
  }
  return Defined(*this, law, body);
}

TestFeature TestFeature::ParameterSet() const { return TestFeature(YORRymParmServices::GetParameterSet(*this)); }

TestFeature TestFeature::RelationSet() const { return TestFeature(YORRymParmServices::GetRelationSet(*this)); }

TestParameter TestFeature::Parameter() const {
  return TestParameter(YORIParmSelector_var(*this)->GetSelectedParameter());
}

TestParameter TestFeature::Parameter(const YORUnicodeString& name) const {
  return TestParameter(FindParm(*this, name, /*recursively=*/true));
}

TestFeature TestFeature::Find(const YORUnicodeString& name) const {
  TestFeature found;
  (*this)->ForEachDescendant([&](Feature& feature) {
    // The walk goes on after a match, so the check of found keeps the first of several features
    // with the same name.
    if (!found && feature.DisplayName() == name) found = TestFeature(&feature);
  });
  return found;
}

std::string TestFeature::Name() const { return (*this)->DisplayName().Utf8(); }

std::vector<std::string> TestFeature::ChildNames() const {
  std::vector<std::string> names;
  for (const Feature* child : (*this)->Children()) names.push_back(child->DisplayName().Utf8());
  return names;
}

std::string TestFeature::Snapshot() const {
  SnapshotWriter writer;
  writer.WriteTree(**this, "");
  return writer.Text();
}

TestFeature TestDocument::Product() const {
  // The conversion gives null for a document that is not a part; its root then serves as the
  // product.
  const YORIPrtPart_var part = *this;
  return TestFeature(part ? part->GetProduct() : document_->Root());
}

TestFeature TestDocument::Publish(const YORUnicodeString& name, const YORBaseUnknown_var& object) const {
  // The object has to stand for a feature, as the answer of Of is dereferenced.
  return TestFeature(standin::Product_var(Product())->Publish(name, *Feature::Of(object)));
}

void TestDocument::SaveAs(const std::filesystem::path& file) const { Session::Current().SaveAs(*document_, file); }

void TestDocument::Close() const { Session::Current().Close(*document_); }

TestFeature TestProduct::AddInstance(const TestDocument& component) const {
  // The name is chosen among those in this product before the instance is added. For a part,
  // component.Product() gives its reference product and not its root.
  const YORUnicodeString name = YOROsmGetNextName(component.Name(), *this);
  return TestFeature(standin::Product_var(*this)->AddInstance(*standin::Product_var(component.Product()), name));
}

RedrawLog::RedrawLog() {
  // One callback serves both events and relies on each carrying a feature as its data. It captures
  // this, so the log must stay where it is while subscribed. A feature that is redrawn twice is
  // noted twice.
  const auto note = [this](const YOREvent& event) {
    names.push_back(static_cast<Feature*>(event.data)->DisplayName().Utf8());
  };
  for (const char* event : {Session::kRedraw, Session::kRedrawNode}) {
    AddCallback(subscriber_.get(), Session::Current().Events(), event, note);
  }
}

std::vector<std::string> MessagesOf(const YORErrorScope& scope) {
  std::vector<std::string> messages;
  for (const YORVUDError_var& error : scope.Errors()) messages.push_back(error->ToString().Utf8());
  return messages;
}

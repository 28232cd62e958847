/*
 * Checks that physics components can be set up from JSON by field name, as content does it.
 * AddFromContent looks up the type's table, creates the component, reads each named field into it
 * and hands it to the object. The test then checks the values through the components and the mass
 * the body works out from its colliders.
 */
#include <memory>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "platform/content/TypeTable.h"
#include "platform/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

// Field reading without a content library: the physics fields are plain values.
class PlainValues final : public LoadContext {
 public:
  SceneObject* ResolveObject(const nlohmann::json&) override { Fail("no objects here"); }
  const Sprite* FindSprite(const std::string&) override { Fail("no sprites here"); }
  const AudioClip* FindSound(const std::string&) override { Fail("no sounds here"); }
  const Font* FindFont(const std::string&) override { Fail("no fonts here"); }
  DataAsset* FindData(const std::string&) override { Fail("no data here"); }
  // Since this never returns, the lookups above need no return value, and a field that asks for an
  // asset ends the test with an exception.
  [[noreturn]] void Fail(const std::string& message) override { throw std::runtime_error(message); }
};

Component* AddFromContent(SceneObject& object, const std::string& type, const nlohmann::json& fields) {
  const TypeTable* table = TypeTables::Find(type);
  EXPECT_NE(table, nullptr) << type;
  std::unique_ptr<Component> component = ComponentTypes::Find(type)->create();
  PlainValues context;
  for (const auto& [name, value] : fields.items()) {
    const FieldInfo* field = table->FindField(name);
    EXPECT_NE(field, nullptr) << type << "." << name;
    // An unknown name is recorded as a failure and skipped, so the remaining fields are still
    // read.
    if (field) field->read(component.get(), value, context);
  }
  // Added only after its fields are read, so the component joins the object with its values
  // already set.
  return object.AddComponent(std::move(component));
}

TEST_F(PhysicsTest, ContentTunesBodiesAndCollidersByFieldName) {
  physics.SetGravity({0, 0});
  SceneObject* target = world.CreateObject("Target");
  // Mass 0 leaves the weight to the colliders' areas: about 0.283 + 2 + 0.5 = 2.783, with the
  // trigger circle counted too.
  AddFromContent(*target, "Rigidbody2D",
                 {{"isKinematic", false}, {"gravityScale", 0.5}, {"mass", 0}, {"linearDrag", 0.25}, {"angularDrag", 0}});
  auto* circle = static_cast<CircleCollider2D*>(
      AddFromContent(*target, "CircleCollider2D", {{"isTrigger", true}, {"offset", {0.5, 0}}, {"radius", 0.3}}));
  AddFromContent(*target, "BoxCollider2D", {{"isTrigger", false}, {"size", {2, 1}}, {"angle", 30}});
  AddFromContent(*target, "PolygonCollider2D", {{"offset", {0, 1}}, {"points", {{0, 0}, {1, 0}, {0, 1}}}});

  Rigidbody2D& body = Body(target);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_EQ(body.gravityScale(), 0.5f);
  EXPECT_EQ(body.linearDrag(), 0.25f);
  EXPECT_EQ(body.angularDrag(), 0.0f);
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_EQ(circle->offset, (Vec2{0.5f, 0}));
  // Every outline weighs by its area: the circle, the turned box and the triangle.
  EXPECT_NEAR(body.mass(), 3.14159265f * 0.09f + 2.0f + 0.5f, 1e-4f);

  // Grown to twice its size, the target weighs four times as much from the next step.
  target->transform().localScale = {2, 2, 1};
  // A step of no length takes up the new scale without moving anything. Lengths double, so areas
  // and mass grow fourfold, to about 11.13.
  physics.Simulate(0);
  EXPECT_NEAR(body.mass(), 4 * (3.14159265f * 0.09f + 2.0f + 0.5f), 1e-3f);
  // An explicit mass replaces the one from the areas.
  body.SetMass(1);
  EXPECT_NEAR(body.mass(), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace physics_test

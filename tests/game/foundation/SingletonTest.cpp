/*
 * Checks the two kinds of singleton and the resource service. A scene singleton exists only once a
 * scene places it and gives way to a newer one, while a service is made on first request and keeps
 * its place against later ones. The resource service hides a destroyed object and hands it out
 * again for the same source.
 */
#include "game/foundation/Singleton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Tag.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

class TestDirector : public SingletonComponent<TestDirector> {
public:
    SOUnitCategoryTag category;

    // Lists category for reflection, so that the scenes below can set it by name.
    BOOST_DESCRIBE_CLASS(TestDirector, (SingletonComponent), (category), (), ())
};
VELMORA_COMPONENT(TestDirector);

class TestService : public SingletonTemplate<TestService> {
public:
    std::function<void()> onDestroy = [] {};

private:
    void OnDestroy() override { onDestroy(); }
};

class OtherService : public SingletonTemplate<OtherService> {};

struct Addressed {
    static constexpr PathAttribute::Of<Addressed> Path{"Prefabs/"};
};
// C++ inherits the Path member, but its type still names Addressed as the owner.
struct DerivedFromAddressed : Addressed {};

using SingletonTest = WorldTest;
using ResourceServiceTest = WorldTest;

TEST_F(SingletonTest, TheNewestSceneSingletonWins) {
    EXPECT_FALSE(TestDirector::Instance());
    const Ref first = Place("TestDirector: { category: Cook }");
    const Ref second = Place("TestDirector: { category: Porter }");
    EXPECT_FALSE(first);
    EXPECT_EQ(TestDirector::Instance()->category.Name, "Porter");

    second->Destroy();
    // The earlier instance doesn't return, and asking makes no new one.
    EXPECT_FALSE(TestDirector::Instance());
}

TEST_F(SingletonTest, TheFirstServiceStaysAndIsMadeAgainOnceDestroyed) {
    EXPECT_FALSE(TestService::Existing());
    const Ref<TestService> service = TestService::Instance();
    EXPECT_EQ(service->Object().Name(), TypeName<TestService>());

    const Ref twin = GetWorld().CreateObject("Twin");
    twin->AddComponent<TestService>();
    // The whole object goes, not just its surplus component.
    EXPECT_FALSE(twin);
    EXPECT_EQ(TestService::Instance(), service);

    service->Object().Destroy();
    EXPECT_TRUE(TestService::Instance());
}

TEST_F(SingletonTest, NoServiceIsMadeWhileTheGameQuits) {
    // Empty until the callback has run, and an empty optional doesn't equal false, so the test
    // also fails if the callback is never called.
    std::optional<bool> wasMade;
    TestService::Instance()->onDestroy = [&] { wasMade = static_cast<bool>(OtherService::Instance()); };
    // Tears down the running world and with it the service, which triggers onDestroy.
    RestartWorld();
    EXPECT_EQ(wasMade, false);
}

TEST_F(SingletonTest, AnAddressIsNotInherited) {
    EXPECT_EQ(PathAttribute::GetPath<Addressed>(), "Prefabs/" + TypeName<Addressed>());
    EXPECT_EQ(PathAttribute::GetPath<DerivedFromAddressed>(), "");
}

TEST_F(ResourceServiceTest, ADestroyedObjectIsUsedAgain) {
    const auto source = Compile("{ position: [1, 0], TestDirector: }");
    const Ref parent = Place("position: [0, 5]");
    const auto clone = ResourceService::Instantiate<TestDirector>(source, parent);
    // The source's position counts from the parent: (1, 0) + (0, 5).
    EXPECT_EQ(clone->GetTransform().Position2D(), Vec2(1, 5));

    ResourceService::Destroy(clone, 0.5F);
    // After 0.4 of the 0.5 seconds the object is still active; at 0.6 it no longer is.
    RunFor(0.4);
    EXPECT_TRUE(clone->Object().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(clone->Object().IsActive());

    // The same address proves the reuse. Here the position is given in world space, so the
    // parent's offset isn't added.
    EXPECT_EQ(ResourceService::Instantiate(source, Vec3(2, 2, 0), Vec3(0), parent->GetTransform()), &clone->Object());
    EXPECT_EQ(clone->GetTransform().Position2D(), Vec2(2, 2));

    // Destroying an empty reference is allowed, whereas an unknown path throws.
    ResourceService::Destroy(Ref<TestDirector>());
    EXPECT_ANY_THROW(ResourceService::Instantiate("Prefabs/Nothing", nullptr));
    EXPECT_ANY_THROW(ResourceService::LoadAsset<TestDirector>("Prefabs/Nothing"));
}

} // namespace
} // namespace velmora

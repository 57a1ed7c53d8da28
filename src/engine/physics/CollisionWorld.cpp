/*
 * Keeps each collider as one Box2D body and converts between world units and metres at this
 * border. FixtureMaker breaks shapes into the circles and small convex polygons that Box2D
 * accepts. Roles become body types and filter bits, which decide what blocks what during a step.
 * Overlaps are not taken from Box2D's contacts but asked for through FindOverlaps.
 */
#include "engine/physics/CollisionWorld.h"

#include <box2d/box2d.h>

namespace velmora {
namespace {

/// Box2D's tolerances suit things a metre or more across. At this scale a body sinks so little into a wall that it
/// does not feel the seams between its pieces.
constexpr float MetresPerUnit = 10;

/// Anything thinner, such as a shape scaled to nothing, has no body.
constexpr float MinThickness = 0.002F;

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr uint16 ObstacleBit = 1;
constexpr uint16 MoverBit = 2;

b2Vec2 ToMetres(Vec2 point) {
    return {point.x * MetresPerUnit, point.y * MetresPerUnit};
}

// The pointer is the one the Body constructor stored, so a collider must outlive its body.
Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetBody()->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

bool IsThickEnough(std::span<const Vec2> outline) {
    float doubleArea = 0;
    float perimeter = 0;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        doubleArea += from.x * to.y - from.y * to.x;
        perimeter += glm::distance(from, to);
        from = to;
    }
    return std::abs(doubleArea) > perimeter * MinThickness;
}

/// Turns shapes into the fixtures of one body.
class FixtureMaker {
public:
    FixtureMaker(b2Body& body, CollisionWorld::Role role) : _body(body) {
        using enum CollisionWorld::Role;
        _fixture.friction = 0;
        _fixture.density = 1;
        // Box2D lets two fixtures collide only when each one's mask holds the other's category. So
        // movers and obstacles block each other, movers pass through movers, and a ghost with no
        // bits touches nothing.
        _fixture.filter.categoryBits = role == Obstacle ? ObstacleBit : role == Mover ? MoverBit : 0;
        _fixture.filter.maskBits = role == Obstacle ? MoverBit : role == Mover ? ObstacleBit : 0;
    }

    void Add(const Shape& shape) {
        // Three or more points are an outline, whose radius is not used. Two points make a capsule
        // and one a circle, so there must be at least one.
        if (shape.points.size() > 2) return AddPolygon(shape.points);
        const Vec2 from = shape.points.front();
        const Vec2 to = shape.points.back();
        AddCircle(from, shape.radius);
        if (glm::distance(from, to) < MinThickness) return;

        // The waist is a little slimmer than the ends, so that its corners never catch on anything.
        const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * std::max(0.0F, shape.radius - MinThickness);
        AddCircle(to, shape.radius);
        AddPolygon(std::array{from - side, to - side, to + side, from + side});
    }

private:
    void AddCircle(Vec2 center, float radius) {
        if (radius < MinThickness) return;
        b2CircleShape circle;
        circle.m_p = ToMetres(center);
        circle.m_radius = radius * MetresPerUnit;
        Create(circle);
    }

    /// An outline with more corners than Box2D takes is cut into a fan.
    void AddPolygon(std::span<const Vec2> outline) {
        // Each piece is corner 0 plus a stretch of the rim, and neighbouring pieces share a rim
        // corner so that no gap is left. With a limit of 8 corners, an outline of 10 gives 0 with
        // 1 to 7, then 0 with 7 to 9. This holds for convex outlines only.
        for (std::size_t first = 1; first + 1 < outline.size(); first += b2_maxPolygonVertices - 2) {
            const auto rim =
                outline.subspan(first, std::min<std::size_t>(b2_maxPolygonVertices - 1, outline.size() - first));
            std::vector<Vec2> piece{outline.front()};
            piece.insert(piece.end(), rim.begin(), rim.end());
            if (!IsThickEnough(piece)) continue;

            std::array<b2Vec2, b2_maxPolygonVertices> corners{};
            std::ranges::transform(piece, corners.begin(), ToMetres);
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int32>(piece.size()));
            Create(polygon);
        }
    }

    void Create(const b2Shape& shape) {
        _fixture.shape = &shape;
        // Box2D clones the shape, so the caller's local one may go afterwards.
        _body.CreateFixture(&_fixture);
    }

    b2Body& _body;
    b2FixtureDef _fixture;
};

template <class Visit>
struct Query : b2QueryCallback {
    explicit Query(Visit visit) : visit(std::move(visit)) {}

    bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        // True asks Box2D to go on to the next fixture.
        return true;
    }

    Visit visit;
};

} // namespace

// There is no gravity, as the picture's down is not a fall. The world is shared because bodies
// hold it too and may be destroyed after this object.
CollisionWorld::CollisionWorld() : _world(std::make_shared<b2World>(b2Vec2(0, 0))) {
    _world->SetAllowSleeping(false);
}

void CollisionWorld::Step(float seconds) {
    _world->Step(seconds, VelocityIterations, PositionIterations);
}

CollisionWorld::Body::Body(CollisionWorld& world, Collider& owner, Role role, std::span<const Shape> shapes,
                           Vec2 position)
    : _world(world._world) {
    b2BodyDef definition;
    // Ghosts are static as well: they move only through SetPosition.
    definition.type = role == Role::Mover ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(position);
    // Turn and scale are already in the shapes, so the body itself stays at angle 0, here and in
    // SetPosition.
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    _body = _world->CreateBody(&definition);

    FixtureMaker maker(*_body, role);
    for (const Shape& shape : shapes) maker.Add(shape);
}

CollisionWorld::Body::~Body() {
    _world->DestroyBody(_body);
}

Vec2 CollisionWorld::Body::Position() const {
    return Vec2(_body->GetPosition().x, _body->GetPosition().y) / MetresPerUnit;
}

void CollisionWorld::Body::SetPosition(Vec2 position) {
    _body->SetTransform(ToMetres(position), 0);
}

void CollisionWorld::Body::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(ToMetres(velocity));
}

// The query finds fixtures whose bounding boxes meet, and the exact test comes last because it
// costs the most. Filter bits play no part in it, so ghosts are found too. Owners already in
// `found` are skipped, which keeps a collider of many fixtures to one entry; the caller clears the
// list.
void CollisionWorld::Body::FindOverlaps(bool (*isWanted)(const Collider&, const Collider&),
                                        std::vector<Collider*>& found) const {
    for (b2Fixture* own = _body->GetFixtureList(); own; own = own->GetNext()) {
        Query query([&](b2Fixture& other) {
            Collider& owner = OwnerOf(other);
            if (other.GetBody() == _body || !isWanted(OwnerOf(*own), owner)) return;
            if (std::ranges::find(found, &owner) != found.end()) return;
            if (b2TestOverlap(own->GetShape(), 0, other.GetShape(), 0, _body->GetTransform(),
                              other.GetBody()->GetTransform()))
                found.push_back(&owner);
        });
        _world->QueryAABB(&query, own->GetAABB(0));
    }
}

} // namespace velmora

/*
 * Resolves the text of a command to a point or a scene object and explains in words why it cannot.
 * A Target parses its text once as a place; otherwise Candidates walks the scene by type or by
 * path, afresh at each question. FindObject narrows those candidates to one, and Area and
 * PressPoint build on it, so they throw whatever it throws. Places count y down from the top while
 * the screen counts it up, so y is flipped wherever the two meet.
 */
#include "hosts/drive/target.h"

#include "engine/core/text_tools.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer/pointers.h"
#include "hosts/drive/drive_error.h"

#include <algorithm>

namespace wenla {
namespace {

// With seven objects an error names six of them and ends in ", ...".
constexpr std::size_t kMostListed = 6;

/// Counted from 1 among the siblings of its name; 0 when it is the only one.
int NumberAmongNamesakes(const SceneObject& object) {
    // The count runs over the whole row of siblings, since a first namesake needs a number only if
    // a later one exists. For siblings Row, Title, Row the last gets 2 and Title gets 0.
    int count = 0;
    int number = 0;
    for (const Ref<SceneObject>& sibling : object.Parent() ? object.Parent()->Children() : World::Roots()) {
        if (sibling->Name() == object.Name()) {
            ++count;
            number = sibling == &object ? count : number;
        }
    }
    return count > 1 ? number : 0;
}

// A bare name fits any of its namesakes, so "Row" is ambiguous where "Row[2]" is not. An object
// without namesakes has number 0, which is raised to 1 here, so that "Row[1]" fits it too.
bool StepFits(const SceneObject& object, std::string_view step) {
    if (step == object.Name()) {
        return true;
    }
    // The two cheap tests come first and spare most objects the count of their siblings.
    return step.starts_with(object.Name()) && step.ends_with(']') &&
           step == Format("{}[{}]", object.Name(), std::max(1, NumberAmongNamesakes(object)));
}

/// An empty first step, as a leading slash gives, stands for the top of the scene.
bool PathEndsWith(const SceneObject& object, const std::vector<std::string>& steps) {
    // Steps are matched from the last to the first while `at` climbs from the object to its
    // parents. For "Panel/Ok" the object must be an Ok and its parent a Panel; what lies above the
    // Panel does not matter.
    const SceneObject* at = &object;
    for (std::size_t index = steps.size(); index-- > 0; at = at->Parent()) {
        if (index == 0 && steps[0].empty()) {
            // The climb has gone past the root exactly when `at` is null, so "/Panel" fits a root
            // Panel and no deeper one.
            return at == nullptr;
        }
        if (!at || !StepFits(*at, steps[index])) {
            return false;
        }
    }
    return true;
}

// Components that are no longer alive may still be in the list, and do not count.
bool HasComponent(const SceneObject& object, std::string_view type) {
    const auto& components = object.ComponentList();
    return std::any_of(components.begin(), components.end(),
                       [&](const Hold<Component>& each) { return each->IsAlive() && each->Type().Is(type); });
}

// Matches the button that calls the operation, not the object that carries it out. The type is
// that of the bound call's target, which is tested for null before it is read.
bool IsButtonFor(const SceneObject& object, std::string_view type, std::string_view operation) {
    const Ref<Button> button = object.Get<Button>();
    if (!button) {
        return false;
    }
    const std::vector<BoundCall>& calls = button->onClick.BoundCalls();
    return std::any_of(calls.begin(), calls.end(), [&](const BoundCall& call) {
        return call.target && call.operation->name == operation && TypeOf(*call.target).Is(type);
    });
}

std::string ListPaths(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> paths;
    for (std::size_t index = 0; index < std::min(objects.size(), kMostListed); ++index) {
        paths.push_back(UniquePath(*objects[index]));
    }
    return Join(paths, ", ") + (objects.size() > kMostListed ? ", ..." : "");
}

// Climbs to the nearest object that is itself switched off. If /Menu is off and /Menu/Ok is on, Ok
// is reported as inactive because /Menu is. Meant for an object that is inactive in the world: for
// another the climb would end at the root and blame it.
std::string WhyInactive(const SceneObject& object) {
    const SceneObject* cause = &object;
    while (cause->IsActive() && cause->Parent()) {
        cause = cause->Parent();
    }
    return cause == &object ? Format("{} is inactive", UniquePath(object))
                            : Format("{} is inactive, because {} is", UniquePath(object), UniquePath(*cause));
}

/// Empty when it has a place on the screen, even one where nothing of it shows.
std::string WhyNowhere(const SceneObject& object) {
    if (!object.IsActiveInWorld()) {
        return WhyInactive(object);
    }
    if (const Rect area = ScreenRectOf(object); !area.Overlaps(Screen::Area())) {
        // The centre is told in the fractions that a place is written in. A centre at 1.5 screen
        // widths and a quarter of the height from the bottom reads as 1.50,0.75.
        const Vec2 place = area.Center() / Screen::Size();
        return Format("{} is off screen, at {:.2f},{:.2f}", UniquePath(object), place.x, 1 - place.y);
    }
    return {};
}

/// For an object that is not visible.
std::string WhyUnseen(const SceneObject& object) {
    if (std::string reason = WhyNowhere(object); !reason.empty()) {
        return reason;
    }
    // The object itself is looked at first and then its parents, because a zero scale anywhere
    // above shrinks it to nothing as well.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->LocalScale().x == 0 || at->LocalScale().y == 0) {
            return Format("{} is scaled to nothing", UniquePath(*at));
        }
    }
    return Format("{} is faded out or clipped away", UniquePath(object));
}

// Gives nothing for text that is not two numbers, which leaves it to be read as an object's name.
// Two numbers outside 0 to 1 throw instead: "1.5,0.2" is taken for a mistaken place, not for a
// name.
std::optional<Vec2> ParsePlace(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ',');
    const std::optional<double> x = ParseNumber(pieces.front());
    const std::optional<double> y = ParseNumber(pieces.back());
    if (pieces.size() != 2 || !x || !y) {
        return std::nullopt;
    }
    // Put as "not within" rather than "outside", so that a value that is not a number would be
    // refused too.
    if (!(*x >= 0 && *x <= 1 && *y >= 0 && *y <= 1)) {
        throw DriveError("{} is off screen: a place is two fractions, from 0,0 at the top left to 1,1", text);
    }
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

} // namespace

// Built from the root down by recursion, with a leading slash that ties the path to the top of the
// scene: /Canvas/Row[2]/Label. StepFits compares against the same numbering, so the two must
// change together.
std::string UniquePath(const SceneObject& object) {
    const int number = NumberAmongNamesakes(object);
    return (object.Parent() ? UniquePath(*object.Parent()) : "") + '/' + object.Name() +
           (number > 0 ? Format("[{}]", number) : "");
}

void ForEachObject(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    for (const Hold<SceneObject>& child : root.ChildList()) {
        ForEachObject(*child, visit);
    }
}

void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    for (const Ref<SceneObject>& root : World::Roots()) {
        ForEachObject(*root, visit);
    }
}

const TypeInfo& TypeNamed(std::string_view name) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    if (const TypeInfo* type = registry.Find(name)) {
        return *type;
    }
    // Content never names an abstract base, so those are known only through what derives from them.
    const std::vector<std::string> names = registry.Names();
    // Walks up the bases of each registered type until one bears the name.
    for (const std::string& each : names) {
        for (const TypeInfo* type = registry.Find(each); type; type = type->base) {
            if (type->name == name) {
                return *type;
            }
        }
    }
    throw DriveError("there is no type '{}'{}", name, Suggestion(name, names));
}

// ParsePlace reads the member, not the moved-from parameter, so `text_` must stay declared before
// `place_`. A place off the screen throws from here.
Target::Target(std::string text) : text_(std::move(text)), place_(ParsePlace(text_)) {}

std::vector<SceneObject*> Target::Candidates() const {
    return NamesType() ? MatchingType() : MatchingPath();
}

// Reads "@Type" or "@Type.operation". A type or operation that does not exist throws, even for a
// caller that merely asks whether something exists; a known type that no object has gives an empty
// list.
std::vector<SceneObject*> Target::MatchingType() const {
    const std::size_t dot = text_.find('.');
    // In "@Shop.Buy" the dot is at 5, so four letters from 1 give "Shop". Without a dot, `dot - 1`
    // is still a huge length, and substr takes all the rest.
    const std::string type = text_.substr(1, dot - 1);
    const std::string operation = dot == std::string::npos ? "" : text_.substr(dot + 1);
    const TypeInfo& described = TypeNamed(type);
    if (!operation.empty() && !described.FindOperation(operation)) {
        std::vector<std::string> names;
        for (const OperationInfo& each : described.operations) {
            names.push_back(each.name);
        }
        throw DriveError("{} has no operation '{}'; it has: {}", type, operation, Join(names, ", "));
    }
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (operation.empty() ? HasComponent(object, type) : IsButtonFor(object, type, operation)) {
            found.push_back(&object);
        }
    });
    return found;
}

std::vector<SceneObject*> Target::MatchingPath() const {
    const std::vector<std::string> steps = Split(text_, '/');
    // The same text with a slash in front must fit from the root down. If "Menu/Ok" fits both
    // /Menu/Ok and /Popup/Menu/Ok, the first wins outright. Text that has its own leading slash is
    // already tied to the root by `steps`.
    const std::vector<std::string> wholePath = Split('/' + text_, '/');
    std::vector<SceneObject*> byEnding;
    std::vector<SceneObject*> byWholePath;
    ForEachObject([&](SceneObject& object) {
        if (PathEndsWith(object, steps)) {
            (PathEndsWith(object, wholePath) ? byWholePath : byEnding).push_back(&object);
        }
    });
    return byWholePath.empty() ? byEnding : byWholePath;
}

std::string Target::DescribeAbsence() const {
    const std::string absence = Format("there is no {} in the scene '{}'", text_, World::SceneName());
    // No near names are offered here, as MatchingType has already found the type to be registered.
    if (NamesType()) {
        return absence;
    }
    // The last step is the object's own name. When "Menu/Ok" fails but some Ok exists elsewhere,
    // those paths are listed; otherwise names like it are suggested.
    const std::string name = Split(text_, '/').back();
    std::vector<std::string> names;
    std::vector<SceneObject*> namesakes;
    ForEachObject([&](SceneObject& object) {
        names.push_back(object.Name());
        if (object.Name() == name) {
            namesakes.push_back(&object);
        }
    });
    return absence + (namesakes.empty() ? Suggestion(name, names) : "; there is " + ListPaths(namesakes));
}

SceneObject& Target::FindObject() const {
    if (place_) {
        throw DriveError("an object is needed here, not the place {}", text_);
    }
    const std::vector<SceneObject*> all = Candidates();
    if (all.empty()) {
        throw DriveError("{}", DescribeAbsence());
    }
    // Active objects come before inactive ones. If a path fits three objects and one is active,
    // that one is meant; if two are active, the path is ambiguous and throws. An inactive object
    // is still found by path when no active one fits, whereas a type needs an active one.
    std::vector<SceneObject*> active = all;
    std::erase_if(active, [](const SceneObject* each) { return !each->IsActiveInWorld(); });
    if (NamesType()) {
        if (active.empty()) {
            throw DriveError("no {} is active: {}", text_, WhyInactive(*all.front()));
        }
        // Two windows may each have a button for one operation, with one of them out of reach.
        const auto reachable = std::find_if(active.begin(), active.end(), [&](const SceneObject* each) {
            // Reach is tested just for "@Type.operation". A plain type takes the first active
            // object in hierarchy order, as does an operation whose buttons are all out of reach.
            return Contains(text_, ".") && PointThatReaches(*each);
        });
        SceneObject* found = reachable == active.end() ? active.front() : *reachable;
        return *found;
    }
    const std::vector<SceneObject*>& best = active.empty() ? all : active;
    if (best.size() > 1) {
        throw DriveError("{} fits {} objects: {}", text_, best.size(), ListPaths(best));
    }
    return *best.front();
}

// Follows FindObject in asking that a type's object be active while a path's need not be. A path
// that fits several objects exists, though FindObject throws for it.
bool Target::Exists() const {
    const std::vector<SceneObject*> all = Candidates();
    return std::any_of(all.begin(), all.end(),
                       [this](const SceneObject* each) { return !NamesType() || each->IsActiveInWorld(); });
}

bool Target::IsVisible() const {
    const std::vector<SceneObject*> all = Candidates();
    // The qualified name is needed, since inside the class this method hides the free function.
    return place_ || std::any_of(all.begin(), all.end(),
                                 [](const SceneObject* each) { return wenla::IsVisible(*each); });
}

std::string Target::WhyNotVisible() const {
    const std::vector<SceneObject*> all = Candidates();
    // Speaks for the first candidate alone, and relies on the caller having found none of them
    // visible.
    return all.empty() ? DescribeAbsence() : WhyUnseen(*all.front());
}

Rect Target::Area() const {
    if (place_) {
        const Vec2 point = Screen::Area().At({place_->x, 1 - place_->y});
        return {point, point};
    }
    const SceneObject& object = FindObject();
    if (const std::string reason = WhyNowhere(object); !reason.empty()) {
        throw DriveError("{}", reason);
    }
    // Cut to the screen, so that the centre is a point on it. On a screen 1920 wide, an object
    // from 1800 to 2000 gives 1800 to 1920, with its centre at 1860.
    return ScreenRectOf(object).Intersection(Screen::Area());
}

bool Target::CanBePressed() const {
    // One visible candidate is enough for the first test, but FindObject wants a single object, so
    // an ambiguous path can throw here instead of giving false.
    return IsVisible() && (place_ || PointThatReaches(FindObject()));
}

Vec2 Target::PressPoint() const {
    // Area comes first because it throws for an object that is inactive or off screen, which
    // leaves the later steps with objects that have a place.
    const Vec2 middle = Area().Center();
    if (place_) {
        return middle;
    }
    const SceneObject& object = FindObject();
    if (const std::optional<Vec2> point = PointThatReaches(object)) {
        return *point;
    }
    if (!wenla::IsVisible(object)) {
        throw DriveError("{}", WhyUnseen(object));
    }
    // Asked at the middle of the visible part, to name what takes the press instead. No hit at all
    // means that nothing there takes touches.
    const Ref<SceneObject> cover = Pointers::TargetsAt(middle).hit;
    throw cover ? DriveError("{} is covered by {}", UniquePath(object), UniquePath(*cover))
                : DriveError("a press passes through {}: it takes no touches", UniquePath(object));
}

} // namespace wenla

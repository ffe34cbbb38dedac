/*
 * Carries out a script's commands on a driven game. Run finds the command's name in the table and
 * calls the method there, which reads its own words, acts, often by stepping the game, and returns
 * a value to report. The options are shared by reference with the game, and device facts, allowed
 * errors, clock and size are kept in them, so that a game opened later starts with them. Each new
 * game comes with a new hand, and the options must be complete before it is opened.
 */
#include "hosts/drive/driver.h"

#include "engine/assets/assets.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/render/bitmap_codec.h"
#include "engine/scene/scene_cover.h"
#include "engine/scene/world.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/condition.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/reports.h"

#include <algorithm>

namespace wenla {
namespace {

constexpr double kDefaultMoveSeconds = 0.25;
/// A first scene that has not handed over by then is no boot scene.
constexpr double kLongestBootSeconds = 10;
/// Shots that a script may have on their way at once.
constexpr std::size_t kShotsAtOnce = 3;

SettingValue ParseSetting(const std::string& word) {
    // Blanks, "inf" and the like make a text, though a number parser would take them.
    if (word.find_first_not_of("0123456789.-+eE") == std::string::npos) {
        // The order decides the type: ParseInt goes first, and after it only a number with a point
        // becomes a float, such as `0.5`. What neither branch takes stays text.
        if (const std::optional<int> integer = ParseInt(word)) {
            return *integer;
        }
        if (const std::optional<double> number = ParseNumber(word); number && Contains(word, ".")) {
            return static_cast<float>(*number);
        }
    }
    return word;
}

Target TakeTarget(Arguments& arguments) {
    return Target(arguments.Take("a target"));
}

Target TakeLastTarget(Arguments& arguments) {
    Target target = TakeTarget(arguments);
    arguments.ExpectEnd();
    return target;
}

double TakeLastSeconds(Arguments& arguments, double fallback) {
    const double seconds = arguments.IsEmpty() ? fallback : arguments.TakeSeconds();
    arguments.ExpectEnd();
    return seconds;
}

} // namespace

// Name, usage and method of each command. Run refuses surplus words where the usage is empty,
// which is why methods such as Up and Stats leave their arguments unread; a command that gains
// words needs a usage too.
const std::vector<Driver::Command>& Driver::Commands() {
    static const std::vector<Command> commands = {
        {"wait", "SECONDS", &Driver::Wait},
        {"until", "CONDITION [within SECONDS]", &Driver::Until},
        {"expect", "CONDITION", &Driver::Expect},
        {"allow", "TEXT", &Driver::Allow},
        {"options", "OPTION...", &Driver::Options},
        {"tap", "TARGET [until CONDITION [within SECONDS]]", &Driver::Tap},
        {"down", "TARGET", &Driver::Down},
        {"aim", "TARGET", &Driver::Aim},
        {"move", "TARGET [SECONDS]", &Driver::Move},
        {"up", "", &Driver::Up},
        {"rub", "TARGET [until CONDITION [within SECONDS]]", &Driver::Rub},
        {"pointer", "touch|mouse", &Driver::Pointer},
        {"key", "NAME [SECONDS]", &Driver::PressKey},
        {"type", "TEXT", &Driver::TypeText},
        {"setting", "KEY [VALUE]", &Driver::Setting},
        {"settings", "", &Driver::Settings},
        {"field", "TARGET TYPE.FIELD", &Driver::Field},
        {"text", "TARGET", &Driver::Text},
        {"tree", "[TARGET]", &Driver::Tree},
        {"log", "", &Driver::LogLines},
        {"device", "[KEY=VALUE]...", &Driver::DeviceState},
        {"stats", "", &Driver::Stats},
        {"shot", "FILE", &Driver::Shot},
        {"clock", "TIME", &Driver::Clock},
        {"resize", "WxH", &Driver::Resize},
        {"pause", "", &Driver::Pause},
        {"resume", "", &Driver::Resume},
        {"page", "ENTRY [ARGUMENT]", &Driver::Page},
        {"load", "SCENE", &Driver::Load},
        {"serve", "[well|refused|missing|cut|damaged]", &Driver::Serve},
        {"monkey", "SECONDS", &Driver::PlayMonkey},
    };
    return commands;
}

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
    if (options_.data.empty()) {
        options_.data = temporaryData_.emplace().Path();
    }
    OpenGame();
}

void Driver::OpenGame() {
    // `emplace` destroys the earlier game before it builds the next, so two games do not use the
    // data folder at the same moment. The hand is made last, from the game it acts on.
    hand_.emplace(game_.emplace(options_));
}

DriveOptions Driver::NextRunOptions() const {
    // The clock goes on from where the game stands: begun at 10:00:00 and run for 120 frames, the
    // next run begins at 10:00:02.
    DriveOptions next = options_;
    next.clock = game_->Clock();
    return next;
}

void Driver::Quit() {
    game_->Quit();
    // Looked at after the quit, since ending the game can log errors of its own.
    game_->GetLog().CheckErrors(options_.allowed);
}

void Driver::Restart() {
    game_->Quit();
    // Errors made while quitting are reported only once there is a game again.
    const std::optional<std::string> error = game_->GetLog().TakeError(options_.allowed);
    // The game that has quit can still tell its clock, which needs only the options and its frame
    // count. They must be updated before OpenGame reads them.
    options_ = NextRunOptions();
    OpenGame();
    if (error) {
        throw DriveError("the game logged an error as it quit: {}", *error);
    }
}

Value Driver::Run(Arguments words) {
    const std::string name = words.Take("a command");
    // These five are not in the table, but a misspelt one should still get a suggestion. The
    // table's names join them as the loop passes, so the list is full whenever no command matched.
    std::vector<std::string> names = {"include", "match", "quit", "kill", "relaunch"};
    for (const Command& command : Commands()) {
        names.emplace_back(command.name);
        if (command.name != name) {
            continue;
        }
        try {
            if (command.usage.empty()) {
                words.ExpectEnd();
            }
            Value value = (this->*command.run)(words);
            // A command can cause an error without running a frame, and then no Step has looked at
            // the log.
            game_->GetLog().CheckErrors(options_.allowed);
            return value;
        } catch (const UsageError& error) {
            // Only a misuse of the words gets the usage added; a DriveError passes through as it
            // is.
            throw DriveError("{} (usage: {})", error.what(), Trim(Format("{} {}", name, command.usage)));
        }
    }
    throw DriveError("there is no command '{}'{}", name, Suggestion(name, names));
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game_->Step();
    }
}

Value Driver::Wait(Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    arguments.ExpectEnd();
    RunFrames(DrivenGame::FramesIn(seconds));
    // After the frames and not before, since launching runs a frame that belongs to the count:
    // `wait 1` on a fresh game runs 60 frames, not 61. It matters only for `wait 0`, which runs
    // none.
    game_->EnsureLaunched();
    return {};
}

Value Driver::Until(Arguments& arguments) {
    const double patience = Condition::TakePatience(arguments);
    return Condition(*game_, arguments).Await(patience, [this] { game_->Step(); });
}

Value Driver::Expect(Arguments& arguments) {
    Condition(*game_, arguments).Expect();
    return {};
}

Value Driver::Allow(Arguments& arguments) {
    // The game checks its log against this same list, so the text counts from the next check on.
    options_.allowed.push_back(arguments.TakeRest("a text"));
    return {};
}

Value Driver::Options(Arguments& arguments) {
    if (game_->IsLaunched()) {
        throw DriveError("options come before the game's launch");
    }
    // Works on a copy, so that a bad word or value leaves the options as they were.
    DriveOptions changed = options_;
    while (changed.TakeOption(arguments)) {
    }
    arguments.ExpectEnd();
    if (changed.data != options_.data) {
        throw DriveError("the data folder can be chosen only on the command line");
    }
    for (const KeyValue& fact : changed.device) {
        game_->GetPlatform().Configure(fact.key, fact.value); // Refuses a bad one while we still have a game.
    }
    options_ = changed;
    OpenGame();
    return {};
}

Value Driver::Tap(Arguments& arguments) {
    const Target target = TakeTarget(arguments);
    if (arguments.TakeIf("until")) {
        const double patience = Condition::TakePatience(arguments);
        return hand_->TapUntil(target, Condition(*game_, arguments), patience);
    }
    arguments.ExpectEnd();
    hand_->Press(target);
    hand_->Release();
    return {};
}

Value Driver::Down(Arguments& arguments) {
    hand_->Press(TakeLastTarget(arguments));
    return {};
}

Value Driver::Aim(Arguments& arguments) {
    hand_->Aim(TakeLastTarget(arguments));
    return {};
}

Value Driver::Move(Arguments& arguments) {
    const Target target = TakeTarget(arguments);
    hand_->Move(target, TakeLastSeconds(arguments, kDefaultMoveSeconds));
    return {};
}

Value Driver::Up(Arguments&) {
    hand_->Release();
    return {};
}

Value Driver::Rub(Arguments& arguments) {
    const Target target = TakeTarget(arguments);
    if (arguments.TakeIf("until")) {
        const double patience = Condition::TakePatience(arguments);
        return hand_->RubUntil(target, Condition(*game_, arguments), patience);
    }
    arguments.ExpectEnd();
    hand_->Rub(target);
    return {};
}

Value Driver::Pointer(Arguments& arguments) {
    const bool mouse = arguments.TakeIf("mouse");
    if (!mouse && !arguments.TakeIf("touch")) {
        throw UsageError("the kind of pointer is missing");
    }
    arguments.ExpectEnd();
    hand_->SetKind(mouse ? Hand::Kind::Mouse : Hand::Kind::Touch);
    return {};
}

Value Driver::PressKey(Arguments& arguments) {
    const std::string name = arguments.Take("a key's name");
    const int frames = DrivenGame::FramesIn(TakeLastSeconds(arguments, 0));
    const std::optional<Key> key = KeyNamed(name);
    if (!key) {
        throw DriveError("there is no key '{}'; keys are letters, or such as Escape, Return and Left", name);
    }
    game_->EnsureLaunched();
    InputQueue::KeyPressed(*key);
    // At least one frame passes with the key down, so that the game can see it, and one more after
    // the release. `key Left 0.5` holds for 30 frames and runs 31.
    RunFrames(std::max(1, frames));
    InputQueue::KeyReleased(*key);
    game_->Step();
    return {};
}

Value Driver::TypeText(Arguments& arguments) {
    const std::string text = arguments.TakeRest("a text");
    game_->EnsureLaunched();
    InputQueue::TextTyped(text);
    game_->Step();
    return {};
}

Value Driver::Setting(Arguments& arguments) {
    const std::string key = arguments.Take("a key");
    // Neither reading nor writing launches the game, so a script can prepare settings for the
    // first frame.
    SettingsStore& settings = Device::Settings();
    if (arguments.IsEmpty()) {
        return ReportSetting(settings.Find(key));
    }
    settings.Set(key, ParseSetting(arguments.TakeRest("a value")));
    settings.Commit();
    return {};
}

Value Driver::Settings(Arguments&) {
    return ReportSettings();
}

Value Driver::Field(Arguments& arguments) {
    const Target target = TakeTarget(arguments);
    const std::string field = arguments.Take("TYPE.FIELD");
    arguments.ExpectEnd();
    game_->EnsureLaunched();
    return ReportField(target.FindObject(), field);
}

Value Driver::Text(Arguments& arguments) {
    const Target target = TakeLastTarget(arguments);
    game_->EnsureLaunched();
    return ReportText(target.FindObject());
}

Value Driver::Tree(Arguments& arguments) {
    game_->EnsureLaunched();
    return ReportTree(arguments.IsEmpty() ? nullptr : &TakeLastTarget(arguments).FindObject());
}

Value Driver::LogLines(Arguments&) {
    const std::vector<std::string> lines = game_->GetLog().TakeNewLines();
    return Value::List({lines.begin(), lines.end()});
}

Value Driver::DeviceState(Arguments& arguments) {
    if (arguments.IsEmpty()) {
        return ReportDevice(*game_);
    }
    while (!arguments.IsEmpty()) {
        const KeyValue fact = arguments.TakeKeyValue();
        game_->GetPlatform().Configure(fact.key, fact.value);
        // Remembered only once the platform has taken it, so a refused fact does not come back
        // with the next game. Facts before it in the same command stay in force.
        options_.device.push_back(fact);
    }
    return {};
}

Value Driver::Serve(Arguments& arguments) {
    const std::string word = arguments.IsEmpty() ? "well" : arguments.Take("a fault");
    arguments.ExpectEnd();
    std::string fault = word;
    // The enum's names begin with a capital: `cut` becomes `Cut`.
    fault[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(fault[0])));
    const std::optional<ServerFault> parsed = ParseEnum<ServerFault>(fault);
    if (!parsed) {
        throw DriveError("there is no fault '{}' (usage: serve [well|refused|missing|cut|damaged])", word);
    }
    // Only the first `serve` starts the server. Later ones change its fault and leave the game
    // alone, launched or not.
    if (!server_) {
        if (game_->IsLaunched()) {
            throw DriveError("the server starts before the game's launch, which takes its address");
        }
        server_ = std::make_unique<ContentServer>(options_.ContentFolder());
        const KeyValue address{"content-url", server_->Url()};
        game_->GetPlatform().Configure(address.key, address.value);
        // Stored in the options before OpenGame, so the new game and those after it are given the
        // address as well.
        options_.device.push_back(address);
        OpenGame();
    }
    server_->SetFault(*parsed);
    return server_->Url();
}

Value Driver::Stats(Arguments&) {
    return ReportStats(*game_);
}

Value Driver::Shot(Arguments& arguments) {
    const std::string file = arguments.Take("a file");
    arguments.ExpectEnd();
    if (!shotsAside_) {
        WriteWholeFile(file, game_->Photograph());
        return file;
    }
    // Encoding a full screen takes as long as many frames. Each picture holds the screen's pixels, so only a
    // few are on their way at once; and one file is never written by two at once.
    const std::filesystem::path target = std::filesystem::absolute(file);
    const bool again = std::any_of(shots_.begin(), shots_.end(),
                                   [&](const ShotOnItsWay& shot) { return shot.file == target; });
    if (again || shots_.size() >= kShotsAtOnce) {
        FinishShots();
    }
    // The screenshot is taken here, on this thread, as the capture is made; only encoding and
    // writing go aside, so the game may run on without changing the picture.
    shots_.push_back({target, std::async(std::launch::async, [target, picture = game_->Screenshot()] {
                          WriteWholeFile(target, EncodePng(picture));
                      })});
    return file;
}

void Driver::FinishShots() {
    while (!shots_.empty()) {
        std::future<void> written = std::move(shots_.front().written);
        // Dropped before `get`, which waits and rethrows a failed write's error. The failed shot
        // is then gone, and later ones stay for the next call.
        shots_.pop_front();
        written.get();
    }
}

Value Driver::Clock(Arguments& arguments) {
    const DateTime now = TakeTime(arguments);
    arguments.ExpectEnd();
    game_->SetClock(now);
    return {};
}

Value Driver::Resize(Arguments& arguments) {
    const PixelSize size = arguments.TakeSize();
    arguments.ExpectEnd();
    game_->Resize(size);
    return {};
}

Value Driver::Pause(Arguments&) {
    game_->SetPaused(true);
    return {};
}

Value Driver::Resume(Arguments&) {
    game_->SetPaused(false);
    return {};
}

Value Driver::Page(Arguments& arguments) {
    const std::string entryPoint = arguments.Take("an entry point");
    game_->EnsureLaunched();
    Device::PostPageMessage(entryPoint, arguments.IsEmpty() ? "" : arguments.TakeRest("an argument"));
    game_->Step();
    return {};
}

// The boot scene makes what every other scene needs, the cover among it, and then loads the menu over
// whatever is there.
void Driver::LeaveBootScene() {
    game_->EnsureLaunched();
    // A fixture has no wait. Otherwise up to 600 frames pass until a second scene has loaded and
    // no cover is up. Running out is no error, as the first scene may be all there is.
    int framesLeft = options_.fixture.empty() ? DrivenGame::FramesIn(kLongestBootSeconds) : 0;
    while (framesLeft-- > 0 && (game_->ScenesLoaded() <= 1 || IsSceneCovered())) {
        game_->Step();
    }
}

Value Driver::Load(Arguments& arguments) {
    const std::string scene = arguments.Take("a scene's address");
    arguments.ExpectEnd();
    // Otherwise the boot scene could load the menu over the scene asked for.
    LeaveBootScene();
    // Checked ahead of the load, so that a misspelt address gets a suggestion at once instead of a
    // wait that runs out.
    if (!World::HasScene(scene) && !Assets::Exists(scene)) {
        throw DriveError("there is no scene '{}'{}", scene, Suggestion(scene, Assets::Store().Addresses("")));
    }
    // Taken before the load is asked for. The count also tells when the present scene is loaded
    // again, which its name would not.
    const int scenesBefore = game_->ScenesLoaded();
    if (const Ref<SceneCover> cover = World::Find<SceneCover>(Search::IncludeInactive)) {
        cover->LoadBehindCover(scene);
    } else {
        World::LoadScene(scene);
    }
    const int mostFrames = DrivenGame::FramesIn(Condition::kDefaultPatience);
    for (int frames = 0; game_->ScenesLoaded() == scenesBefore || IsSceneCovered(); ++frames) {
        // 60 s make 3600 frames. The scene must have loaded and its cover gone before the next
        // command.
        if (frames == mostFrames) {
            throw DriveError("after {} s the scene is '{}'{}", Condition::kDefaultPatience,
                             World::SceneName(), IsSceneCovered() ? ", still behind its cover" : "");
        }
        game_->Step();
    }
    return {};
}

Value Driver::PlayMonkey(Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    arguments.ExpectEnd();
    // The screens of phones and tablets, held either way.
    std::vector<PixelSize> sizes = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {720, 1280}, {1920, 1080}};
    sizes.push_back(options_.size);
    // Each monkey of a script gets a seed of its own that comes out the same in a repeated run:
    // with `monkeysPlayed_` at 0, seed 1 gives 7920 and then 7921, while seed 2 begins at 15839.
    const std::uint64_t seed = options_.seed * 7919 + static_cast<std::uint64_t>(++monkeysPlayed_);
    return Monkey(*game_, monkeyMemory_, seed, std::move(sizes)).Play(seconds);
}

} // namespace wenla

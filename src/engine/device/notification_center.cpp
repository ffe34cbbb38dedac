/*
 * Holds notifications in pending_ until ShowDue hands them to the platform, and carries them from
 * run to run as JSON in its data files. The constructor loads the stored list; scheduling,
 * cancelling and showing edit it in memory and raise changed_, and the file is written only when
 * Save is called. The platform is held by reference and must outlive the center. Channels are not
 * stored, so each run has to register them again.
 */
#include "engine/device/notification_center.h"

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/device/platform.h"

namespace wenla {
namespace {

constexpr const char* kFile = "notifications.json";

// Drives both ToValue and FromValue, so a text added here is stored and read back alike. The keys
// are part of the stored file: renaming one cuts off what earlier runs saved.
constexpr std::pair<const char*, std::string Notification::*> kTexts[] = {
    {"title", &Notification::title},         {"text", &Notification::text},
    {"channel", &Notification::channel},     {"smallIcon", &Notification::smallIcon},
    {"largeIcon", &Notification::largeIcon}, {"data", &Notification::data}};

Notification FromValue(const Value& value) {
    Notification notification;
    notification.id = value.At("id").AsInt();
    notification.fireTime = DateTime::ParseIso(value.At("time").AsText()).value();
    for (const auto& [name, member] : kTexts) {
        notification.*member = value.At(name).AsText();
    }
    return notification;
}

} // namespace

Value ToValue(const Notification& notification) {
    Value value = Value::Map({{"id", notification.id}, {"time", notification.fireTime.ToText()}});
    for (const auto& [name, member] : kTexts) {
        value.Set(name, notification.*member);
    }
    return value;
}

NotificationCenter::NotificationCenter(Platform& platform) : platform_(platform) {
    Load();
}

void NotificationCenter::RegisterChannel(Channel channel) {
    // The old entry goes first, so a replaced channel moves to the end of the list.
    std::erase_if(channels_, [&](const Channel& known) { return known.id == channel.id; });
    channels_.push_back(std::move(channel));
}

int NotificationCenter::Schedule(Notification notification) {
    // Overwrites any id the caller set. With lastId_ at 7 this one gets 8, even if the first seven
    // are long gone.
    notification.id = ++lastId_;
    pending_.push_back(std::move(notification));
    changed_ = true;
    return lastId_;
}

void NotificationCenter::Cancel(int id) {
    // The |= keeps an earlier unsaved change noted when this call removes nothing.
    changed_ |= std::erase_if(pending_, [id](const Notification& each) { return each.id == id; }) > 0;
}

void NotificationCenter::CancelAll() {
    changed_ |= !pending_.empty();
    pending_.clear();
}

void NotificationCenter::ShowDue(DateTime now) {
    const auto isDue = [now](const Notification& each) { return each.fireTime <= now; };
    for (const Notification& notification : pending_) {
        if (isDue(notification) && !platform_.ShowNotification(notification)) {
            Log::Info("The notification \"{}\" is due, but cannot be shown here", notification.title);
        }
    }
    // Due entries go whether or not the platform showed them, so a refused one does not come up
    // again at the next call.
    changed_ |= std::erase_if(pending_, isDue) > 0;
}

void NotificationCenter::Save() {
    if (!std::exchange(changed_, false)) {
        return;
    }
    Value pending = Value::List();
    for (const Notification& notification : pending_) {
        pending.Items().push_back(ToValue(notification));
    }
    // lastId is stored beside the list, since the ids already used cannot be told from the entries
    // still pending.
    platform_.Files().Write(kFile, Value::Map({{"lastId", lastId_}, {"pending", pending}}).ToJson());
}

void NotificationCenter::Load() {
    const std::optional<std::string> text = platform_.Files().Read(kFile);
    // Without a file the list starts empty and the first id will be 1.
    if (!text) {
        return;
    }
    try {
        const Value stored = Value::ParseJson(*text).value();
        lastId_ = stored.At("lastId").AsInt();
        for (const Value& item : stored.At("pending").Items()) {
            pending_.push_back(FromValue(item));
        }
    } catch (const std::exception&) {
        Log::Warning("{} cannot be read; its notifications are forgotten", kFile);
    }
}

} // namespace wenla

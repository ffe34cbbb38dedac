/// Local notifications waiting for their time. They are kept in the data folder, so they outlast the run.
#pragma once

#include "engine/device/device_requests.h"

#include <vector>

namespace wenla {

class Platform;
class Value;

Value ToValue(const Notification& notification);

class NotificationCenter {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    explicit NotificationCenter(Platform& platform);

    /// Registering an id again replaces its channel.
    void RegisterChannel(Channel channel);
    /// Answers its id, which no earlier notification has had.
    int Schedule(Notification notification);
    /// An id that is not pending is ignored.
    void Cancel(int id);
    void CancelAll();

    /// In the order they were scheduled.
    const std::vector<Notification>& Pending() const { return pending_; }
    const std::vector<Channel>& Channels() const { return channels_; }

    /// Hands those that are due to the platform.
    void ShowDue(DateTime now);
    void Save();

private:
    void Load();

    Platform& platform_;
    std::vector<Channel> channels_;
    std::vector<Notification> pending_;
    int lastId_ = 0;
    bool changed_ = false;
};

} // namespace wenla

/// The pictures that a reminder names, for the hosts that show reminders themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wenla {

/// PNG bytes of a square picture: "iconpushlarge" is the game's own icon, and "iconpushsmall" the plain heart
/// that stands for it where only a shape is shown, as in a bar of small icons. None for any other name, or
/// while the content cannot give the picture.
std::optional<std::string> NotificationIconPng(std::string_view name);

} // namespace wenla

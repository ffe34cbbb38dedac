/// Collects the log for the length of a test, and fails the test on an error that it did not take.
#pragma once

#include "engine/core/log.h"
#include "engine/core/text_tools.h"

#include <gtest/gtest.h>

namespace wenla {

class CapturedLog {
public:
    CapturedLog()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view line) {
              lines_.emplace_back(line);
              if (level == LogLevel::Error) {
                  errors_.emplace_back(line);
              }
          })) {}
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() {
        Log::SetSink(previous_);
        EXPECT_TRUE(errors_.empty()) << "errors in the log:\n" << Join(errors_, "\n");
    }

    /// How many lines, of any level, contain `text`.
    int Count(std::string_view text) const {
        int count = 0;
        for (const std::string& line : lines_) {
            count += Contains(line, text) ? 1 : 0;
        }
        return count;
    }
    /// Accepts the errors that contain `text`, and says how many there were.
    int TakeErrors(std::string_view text) {
        return static_cast<int>(
            std::erase_if(errors_, [&](const std::string& line) { return Contains(line, text); }));
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    Log::Sink previous_;
};

} // namespace wenla

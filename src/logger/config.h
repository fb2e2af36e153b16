#pragma once
// The logger's configuration file: where its readings come from, which
// sensor goes to which column of the log, and optionally where the log is,
// how often it is written and when a reading is too old to count.
//
//   # column  sensor id (a 1-Wire folder, or an ID a board prints)
//   1 28-0000075a1b2c
//   2 28-00000812ab01
//   serial /dev/ttyUSB0,9600
//   mqtt mqtt://user:password@broker.local:1883
//   column 3=tele/tasmota/SENSOR#DS18B20-1.Temperature
//   column 4=esphome/sensor/tank/state
//   log /home/user/kolvar/temperatures.log
//   interval 1
//   timeout 3
//
// One setting a line; blanks and tabs separate words; '#' at the start of
// a line or after a blank starts a comment that runs to the end of the line
// (within a word it is the word's: TOPIC#PATH); blank lines are ignored. Columns 1 to 5
// each take at most one sensor or one topic, and a sensor takes at most one
// column; columns without either stay blank in every line (a board's
// numbers in a row still fill columns 1, 2, 3... in order). A relative log path is
// taken from the folder of the configuration file, so the logger writes the
// same file whoever starts it and from wherever.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logger/source_settings.h"
#include "platform/log_line_layout.h"
#include "platform/network/mqtt_url.h"

namespace kolvar::logger {

inline constexpr int kColumns = platform::log_line::kSensors;
inline constexpr int kMaxIntervalSeconds = 3600;

struct Config {
  std::array<std::string, kColumns> sensor;  // sensor[k - 1]: the id for column k, or ""
  std::optional<std::filesystem::path> log;
  std::optional<int> interval_seconds;
  std::optional<int> timeout_seconds;
  std::optional<SerialSetting> serial;
  std::optional<platform::MqttTarget> mqtt;
  std::vector<TopicColumn> topics;

  // Whether the file names any source at all.
  bool names_a_source() const;
};

// Parses the text of a configuration file read from `file` (named in
// errors; its folder anchors a relative log path). Throws UsageError naming
// the file and line of the first mistake; a file that names no source (no
// sensor column, serial port or broker) is a mistake, and so is a column
// given twice (by a sensor and a topic, or two topics).
Config parse_config(std::string_view text, const std::filesystem::path& file);

// Reads and parses the file; throws UsageError when it cannot be read.
Config read_config(const std::filesystem::path& file);

// A poll interval: a whole number of seconds from 1 to kMaxIntervalSeconds.
std::optional<int> parse_interval(std::string_view text);

}  // namespace kolvar::logger

#include "logger/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/logger_setup.h"
#include "logger/options.h"
#include "logger/usage_error.h"

namespace kolvar::logger {
namespace {

TEST(Config, ColumnsLogAndInterval) {
  const Config config = parse_config(
      "# column  sensor\r\n"
      "3\t28-0000075a1b2c   # tank\r\n"
      "\n"
      "  1 28-00000812ab01\n"
      "log my logs/temperatures.log\n"
      "interval 2",
      "/home/op/.config/kolvar/logger.conf");
  EXPECT_EQ(config.sensor,
            (std::array<std::string, 5>{"28-00000812ab01", "", "28-0000075a1b2c", "", ""}));
  EXPECT_EQ(config.log, "/home/op/.config/kolvar/my logs/temperatures.log");
  EXPECT_EQ(config.interval_seconds, 2);
  EXPECT_EQ(parse_config("1 28-a\nlog /var/log/t.log\n", "c.conf").log, "/var/log/t.log");
}

TEST(Config, SourcesAndTimeout) {
  const Config config = parse_config(
      "serial /dev/ttyUSB0,115200\n"
      "mqtt mqtt://op:s%40cret@broker.local\n"
      "column 2=tele/tasmota/SENSOR#DS18B20-1.Temperature\n"
      "column 3=tele/tasmota/SENSOR#DS18B20-2.Temperature\n"
      "column 4=esphome/sensor/tank/state\n"
      "1 tank\n"
      "timeout 10\n",
      "c.conf");
  EXPECT_EQ(config.serial, (SerialSetting{"/dev/ttyUSB0", 115200}));
  EXPECT_EQ(config.mqtt, (platform::MqttTarget{"broker.local", 1883, "op", "s@cret", false}));
  EXPECT_EQ(config.topics,
            (std::vector<TopicColumn>{{2, "tele/tasmota/SENSOR", "DS18B20-1.Temperature"},
                                      {3, "tele/tasmota/SENSOR", "DS18B20-2.Temperature"},
                                      {4, "esphome/sensor/tank/state", ""}}));
  EXPECT_EQ(config.timeout_seconds, 10);
  EXPECT_EQ(parse_config("serial COM3\n", "c.conf").serial, (SerialSetting{"COM3", 9600}));
}

TEST(Config, MistakesNameTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"# nothing\n", "c.conf: no sensor columns"},
      {"1 28-a\n6 28-b\n", "c.conf line 2: unknown setting '6'"},
      {"1\n", "c.conf line 1: column 1 needs one sensor id"},
      {"1 28-a 28-b\n", "c.conf line 1: column 1 needs one sensor id"},
      {"1 ../etc\n", "c.conf line 1: column 1 needs one sensor id"},
      {"1 28-a\n\n1 28-b\n", "c.conf line 3: column 1 is given twice"},
      {"1 28-a\n2 28-a\n", "c.conf line 2: sensor 28-a is given for two columns"},
      {"1 28-a\ninterval 0\n", "c.conf line 2: 'interval' needs whole seconds from 1 to 3600"},
      {"1 28-a\ninterval 1.5\n", "c.conf line 2: 'interval' needs whole seconds"},
      {"1 28-a\nlog\n", "c.conf line 2: 'log' needs a file path"},
      {"serial\n", "c.conf line 1: 'serial': needs a device"},
      {"serial /dev/ttyS0,9601\n", "c.conf line 1: 'serial': the baud rate is one of"},
      {"serial a\nserial b\n", "c.conf line 2: 'serial' is given twice"},
      {"mqtt http://broker\n", "c.conf line 1: 'mqtt' takes mqtt://"},
      {"column 1=t\ncolumn 1=u\n", "c.conf line 2: column 1 is given twice"},
      {"1 tank\ncolumn 1=t\n", "c.conf line 2: column 1 is given twice"},
      {"column 2=t\n2 tank\n", "c.conf line 2: column 2 is given twice"},
      {"column t\n", "c.conf line 1: 'column': a topic without a column"},
      {"column 6=t\n", "c.conf line 1: 'column': the column before '=' is a number from 1 to 5"},
      {"column 1=\n", "c.conf line 1: 'column': a column without a topic"},
      {"column 1=a/+/b\n", "c.conf line 1: 'column': the topic 'a/+/b' is a plain topic"},
      {"column 1=t#\n", "c.conf line 1: 'column': the path after '#'"},
      {"column 1=t#a..b\n", "c.conf line 1: 'column': the path after '#'"},
      {"1 28-a\ntimeout 0\n", "c.conf line 2: 'timeout' needs whole seconds from 1 to 86400"},
  };
  for (const auto& c : cases) {
    try {
      parse_config(c.text, "c.conf");
      ADD_FAILURE() << c.text;
    } catch (const UsageError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

TEST(Options, ValuesSeparateOrAfterEquals) {
  const Options options =
      parse_options({"--config", "a.conf", "--log=b.log", "--interval", "5", "--once"});
  EXPECT_EQ(options.config, "a.conf");
  EXPECT_EQ(options.log, "b.log");
  EXPECT_EQ(options.interval_seconds, 5);
  EXPECT_TRUE(options.once);
  EXPECT_EQ(options.sysfs, "/sys/bus/w1/devices");
}

TEST(Options, Sources) {
  const Options options =
      parse_options({"--serial=/dev/ttyACM0,57600", "--mqtt", "mqtt://h:1884", "--column",
                     "1=a/b#x.y", "--column=2=c", "--timeout", "7"});
  EXPECT_EQ(options.serial, (SerialSetting{"/dev/ttyACM0", 57600}));
  EXPECT_EQ(options.mqtt, (platform::MqttTarget{"h", 1884, "", "", false}));
  EXPECT_EQ(options.topics, (std::vector<TopicColumn>{{1, "a/b", "x.y"}, {2, "c", ""}}));
  EXPECT_EQ(options.timeout_seconds, 7);
}

TEST(Options, WrongOnesAreRefused) {
  const std::vector<std::vector<std::string>> cases = {
      {"--verbose"},
      {"stray"},
      {"--log"},
      {"--log="},
      {"--once=1"},
      {"--interval", "0"},
      {"--interval=x"},
      {"--list", "--once"},
      {"--serial"},
      {"--serial=,9600"},
      {"--serial=/dev/ttyS0,fast"},
      {"--serial=a", "--serial=b"},
      {"--mqtt=mqtt://"},
      {"--mqtt=mqtt://h", "--mqtt=mqtt://i"},
      {"--column=topic"},
      {"--column=1=a", "--column=1=b"},
      {"--timeout=0"},
  };
  for (const auto& args : cases) {
    EXPECT_THROW(parse_options(args), UsageError) << args[0];
  }
}

// The command line over the file: a source named on it takes the file's
// place, and the pieces of a source must all be there.
TEST(Setup, CommandLineOverTheFile) {
  const Config file = parse_config(
      "1 tank\nserial /dev/ttyUSB0\nmqtt mqtt://b\ncolumn 2=x\ninterval 2\n", "c.conf");
  LoggerSetup setup = resolve_setup(file, parse_options({}));
  EXPECT_EQ(setup.serial, (SerialSetting{"/dev/ttyUSB0", 9600}));
  EXPECT_EQ(setup.topics, (std::vector<TopicColumn>{{2, "x", ""}}));
  EXPECT_EQ(setup.timeout_seconds, 6) << "three intervals";
  EXPECT_FALSE(setup.sysfs);
  setup = resolve_setup(file, parse_options({"--serial=COM4", "--column=3=y", "--timeout=9"}));
  EXPECT_EQ(setup.serial, (SerialSetting{"COM4", 9600}));
  EXPECT_EQ(setup.topics, (std::vector<TopicColumn>{{3, "y", ""}}));
  EXPECT_EQ(setup.timeout_seconds, 9);

  setup = resolve_setup(parse_config("1 28-a\n", "c.conf"), parse_options({}));
  EXPECT_TRUE(setup.sysfs);
  EXPECT_EQ(setup.ids[0], "28-a");
  setup = resolve_setup(std::nullopt, parse_options({"--serial=/dev/ttyUSB1"}));
  EXPECT_FALSE(setup.sysfs);
}

TEST(Setup, IncompleteSourcesAreAWrongStart) {
  const struct {
    std::optional<Config> file;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {std::nullopt, {"--column=1=t"}, "a topic's column needs a broker"},
      {std::nullopt, {"--mqtt=mqtt://b"}, "the broker needs a column for each topic"},
      {parse_config("1 tank\n", "c.conf"),
       {"--mqtt=mqtt://b", "--column=1=t"},
       "column 1 is given twice: to tank and to the topic t"},
      {std::nullopt, {}, "no source of temperatures"},
  };
  for (const auto& c : cases) {
    try {
      resolve_setup(c.file, parse_options(c.args));
      ADD_FAILURE() << c.message;
    } catch (const UsageError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

}  // namespace
}  // namespace kolvar::logger

// A broker that is not there: said once, after a few seconds of given
// time, without the password; the columns stay blank meanwhile. What a
// message puts in the board. (A real broker's messages are
// tests/logger/mqtt_test.sh's.)
#include "logger/mqtt_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kolvar::logger {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(MqttSource, ABrokerThatDoesNotAnswerIsSaidOnceWithoutItsPassword) {
  std::ostringstream messages;
  // Port 1 on loopback: nothing listens there.
  MqttSource source(platform::parse_mqtt("mqtt://kolvar:hunter2@127.0.0.1:1"),
                    {{1, "esp/sensor/t/state", ""}}, messages);
  ColumnBoard board(3000);
  source.take(board, 1000, 0);
  source.take(board, 1000 + kBrokerPatienceMs - 1, 0);
  EXPECT_EQ(messages.str(), "");
  for (platform::Millis now = 1000 + kBrokerPatienceMs; now < 30000; now += 1000) {
    source.take(board, now, 0);
  }
  EXPECT_THAT(messages.str(), HasSubstr("the broker mqtt://…@127.0.0.1:1 does not answer"));
  EXPECT_EQ(messages.str().find("does not answer"), messages.str().rfind("does not answer"));
  EXPECT_THAT(messages.str(), Not(HasSubstr("hunter2")));
  EXPECT_EQ(board.values(30000), Values{});
}

TEST(MqttSource, AMessageWithoutItsNumberIsAFailedReadAtOnce) {
  const std::vector<TopicColumn> topics{{1, "esp/sensor/cooling/state", ""},
                                        {2, "tele/t/SENSOR", "DS18B20-1.Temperature"},
                                        {3, "tele/t/SENSOR", "DS18B20-2.Temperature"}};
  ColumnBoard board(30000);
  take_message(board, topics, {"esp/sensor/cooling/state", "23.5"}, 0);
  take_message(board, topics,
               {"tele/t/SENSOR", R"({"DS18B20-1":{"Temperature":78.4},)"
                                 R"("DS18B20-2":{"Temperature":80.1},"TempUnit":"C"})"},
               0);
  take_message(board, topics, {"other/topic", "99"}, 0);
  EXPECT_EQ(board.values(1000), (Values{23500, 78400, 80100, std::nullopt, std::nullopt}));
  // The sensor fell off: ESPHome says "nan", Tasmota leaves it out. Long
  // before the timeout, both columns are blank and the other stays.
  take_message(board, topics, {"esp/sensor/cooling/state", "nan"}, 2000);
  take_message(board, topics,
               {"tele/t/SENSOR", R"({"DS18B20-1":{"Temperature":78.5},"TempUnit":"C"})"}, 2000);
  EXPECT_EQ(board.values(2000),
            (Values{std::nullopt, 78500, std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace kolvar::logger

// A broker that is not there: said once, after a few seconds of given
// time, without the password; the columns stay blank meanwhile. (A real
// broker's messages are tests/logger/mqtt_test.sh's.)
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

}  // namespace
}  // namespace kolvar::logger

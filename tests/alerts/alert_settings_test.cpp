// The channels as the operator writes them, and what of them may be shown.
#include "alerts/alert_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "remote/alert_plan.h"
#include "remote/web_settings.h"
#include "support/temp_folder.h"

namespace kolvar::remote {
namespace {

TEST(AlertSettings, MqttAddresses) {
  struct Case {
    const char* text;
    std::optional<MqttTarget> target;
  };
  const Case cases[] = {
      {"mqtt://broker", MqttTarget{"broker", 1883, "", "", false}},
      {"mqtt://10.0.0.5:1884/", MqttTarget{"10.0.0.5", 1884, "", "", false}},
      {"mqtts://ha.local", MqttTarget{"ha.local", 8883, "", "", true}},
      {"mqtt://kolvar:s3cr%40t:x@h:1", MqttTarget{"h", 1, "kolvar", "s3cr@t:x", false}},
      {"mqtt://user@[::1]:1999", MqttTarget{"::1", 1999, "user", "", false}},
      {"mqtt://u:100%@host", std::nullopt},
      {"mqtt://:pw@host", std::nullopt},
      {"mqtt://host:0", std::nullopt},
      {"mqtt://host:65536", std::nullopt},
      {"mqtt://host:", std::nullopt},
      {"mqtt://host/topic", std::nullopt},
      {"http://host", std::nullopt},
      {"mqtt://", std::nullopt},
      {"mqtt://ho st", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.target) {
      EXPECT_EQ(parse_mqtt(c.text), *c.target);
      // The connection made for it goes there as that user, over TLS if asked.
      const platform::MqttConnection to = platform::connection_to(*c.target);
      EXPECT_EQ((MqttTarget{to.host, to.port, to.user, to.password, to.tls}), *c.target);
    } else
      EXPECT_THROW(parse_mqtt(c.text), std::invalid_argument);
  }
}

TEST(AlertSettings, TelegramHeartbeatAndUrls) {
  EXPECT_EQ(parse_telegram("123456:AAH-x_y:-100200"),
            (TelegramTarget{"123456:AAH-x_y", "-100200"}));
  EXPECT_EQ(parse_telegram("1:a:@mychannel").chat_id, "@mychannel");
  for (const char* wrong : {"123456", "123456:", "tok:en:", "a b:c:1", "1:a/b:2"})
    EXPECT_THROW(parse_telegram(wrong), std::invalid_argument) << wrong;

  EXPECT_EQ(parse_heartbeat("https://hc.example/ping/abc"),
            (HeartbeatTarget{"https://hc.example/ping/abc", 5}));
  EXPECT_EQ(parse_heartbeat("http://h/p?a=1,2,15").minutes, 15);
  EXPECT_EQ(parse_heartbeat("http://h/p?a=1,2,15").url, "http://h/p?a=1,2");
  for (const char* wrong : {"http://h,0", "http://h,1441", "http://h,x", "ftp://h", "h/p"})
    EXPECT_THROW(parse_heartbeat(wrong), std::invalid_argument) << wrong;

  EXPECT_NO_THROW(parse_http_url("http://127.0.0.1:8080/kolvar"));
  for (const char* wrong : {"", "http://", "http:///p", "https://h:99999/", "http://h/a b"})
    EXPECT_THROW(parse_http_url(wrong), std::invalid_argument) << wrong;
}

TEST(AlertSettings, NothingSecretIsShown) {
  struct Case {
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"https://push.example/kolvar-7f3a", "https://push.example/…"},
      {"https://push.example", "https://push.example"},
      {"https://push.example/", "https://push.example"},
      {"https://u:pw@hooks.example:8443/T0/B0/XXXX?token=1", "https://…@hooks.example:8443/…"},
      {"http://h?k=secret", "http://h/…"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown_url(c.url), c.shown) << c.url;
  const std::string mqtt = shown_mqtt(parse_mqtt("mqtts://kolvar:hunter2@ha.local"));
  EXPECT_EQ(mqtt, "mqtts://…@ha.local:8883");
  EXPECT_EQ(shown_telegram(parse_telegram("123:SECRET:42")), "telegram (chat 42)");
}

TEST(AlertSettings, EventFilter) {
  struct Case {
    const char* filter;
    const char* key;
    bool takes;
  };
  const Case cases[] = {
      {"system_stop", "system_stop.tank_limit", true},
      {"system_stop", "system_stopx.a", false},
      {"system_stop", "logger.restarted", false},
      {"system_stop.overheat", "system_stop.cooler_overheat", false},
      {"system_stop.overheat, logger.*", "logger.restarted", true},
      {"all", "run.started", true},
      {"none", "system_stop.overheat", false},
      {"none", "test", true},  // asked for by the operator, so it always goes
      {"port", "port.failed", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EventFilter::parse(c.filter).takes(c.key), c.takes) << c.filter << " " << c.key;
  EXPECT_TRUE(EventFilter().takes("system_stop.other"));
  EXPECT_FALSE(EventFilter().takes("run.started"));
  EXPECT_THROW(EventFilter::parse(" , "), std::invalid_argument);
  EXPECT_THROW(EventFilter::parse("System_Stop"), std::invalid_argument);
}

TEST(AlertSettings, TheFileKeepsThemBesideThePage) {
  const std::string text =
      "web = 8080\n"
      "push = https://push.example/kolvar\n"
      "telegram = 1:AA:42\n"
      "telegram-api = http://127.0.0.1:9/\n"
      "mqtt = mqtt://u:p%3Aq@broker:1884\n"
      "name = still-1\n"
      "heartbeat = https://hc.example/ping/x,10\n"
      "events = system_stop, port.failed\n";
  const WebSettings s = parse_web_settings(text);
  EXPECT_EQ(s.alerts.push, "https://push.example/kolvar");
  EXPECT_EQ(s.alerts.telegram_api, "http://127.0.0.1:9");
  EXPECT_EQ(s.alerts.mqtt->password, "p:q");
  EXPECT_EQ(s.alerts.name, "still-1");
  EXPECT_TRUE(s.alerts.events.takes("port.failed"));
  // Written and read again, nothing is lost (the page's token rewrite keeps
  // the alerts).
  EXPECT_EQ(parse_web_settings(web_settings_text(s)), s);
  // Without alerts the file is as the page alone wrote it.
  EXPECT_EQ(web_settings_text(WebSettings{}).find("events"), std::string::npos);

  try {
    parse_web_settings("web = 8080\n\nmqtt = mqtt://h:0\n");
    FAIL();
  } catch (const WebSettingsError& e) {
    EXPECT_STREQ(e.what(), "line 3: mqtt: --mqtt: the port is a number from 1 to 65535");
  }
  EXPECT_THROW(parse_web_settings("name = a/b\n"), WebSettingsError);
}

TEST(AlertSettings, CommandLineOverTheFile) {
  kolvar::testing::TempFolder folder;
  const auto file = folder.path() / "kolvar-web.conf";
  std::ofstream(file) << "push = https://a.example/x\nwebhook = https://b.example/y\n";
  ::chmod(file.c_str(), 0644);
  AlertCommandLine cl;
  const std::vector<std::string> args = {"--push", "https://c.example/z", "--test-alert", "--web"};
  std::size_t i = 0;
  EXPECT_TRUE(take_alert_option(args, i, cl));
  ++i;
  EXPECT_TRUE(take_alert_option(args, i, cl));
  ++i;
  EXPECT_FALSE(take_alert_option(args, i, cl));
  EXPECT_TRUE(cl.test_alert);
  const AlertSettings s = plan_alerts(cl, file);
  EXPECT_EQ(s.push, "https://c.example/z");
  EXPECT_EQ(s.webhook, "https://b.example/y");
  // A file with channels in it is its owner's alone from now on.
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::size_t j = 0;
  const std::vector<std::string> bad = {"--mqtt", "http://x"};
  EXPECT_THROW(take_alert_option(bad, j, cl), std::invalid_argument);
  std::ofstream(file) << "mqtt = nonsense\n";
  try {
    plan_alerts({}, file);
    FAIL();
  } catch (const AlertRefusal& refusal) {
    EXPECT_TRUE(refusal.file_wrong());
    EXPECT_EQ(std::string(refusal.what()).find("nonsense"), std::string::npos);
  }
}

}  // namespace
}  // namespace kolvar::remote

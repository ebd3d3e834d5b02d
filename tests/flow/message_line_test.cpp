#include "ui/windows/message_line.h"

#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "support/world_test.h"

namespace ember {
namespace {

class MessageLog : public WorldTest {
protected:
    static MessageLine& WithLines(int count) {
        Entity& log = Entity::Create("Log");
        for (int i = 0; i < count; ++i) log.AddChild("Line").SetActive(false).Add<ui::Text>();
        return log.Add<MessageLine>();
    }

    static std::string Shown(const MessageLine& log) {
        std::string text;
        for (const auto* line : log.activeElem) text += line->message->GetText();
        return text;
    }
};

TEST_F(MessageLog, TheOldestLineGivesWayWhenTheLogIsFull) {
    for (const auto& [lines, expected] : {std::pair{8, "234567"}, {6, "234567"}, {2, "67"}}) {
        MessageLine& log = WithLines(lines);
        for (int i = 1; i <= 7; ++i) log.AddMessage(std::to_string(i), 0);
        EXPECT_EQ(Shown(log), expected);
    }
}

TEST_F(MessageLog, ALineFadesOnRealTimeAndComesBackOpaque) {
    MessageLine& log = WithLines(6);
    Time::SetScale(0);
    log.AddMessage("a", 1);
    world.Run(2.9f);
    EXPECT_NEAR(log.textElem[0].message->color.a, 0.44f, 0.05f);
    world.Run(0.4f);
    EXPECT_EQ(Shown(log), "");
    EXPECT_EQ(log.textElem[0].message->color.a, 1);
}

}  // namespace
}  // namespace ember

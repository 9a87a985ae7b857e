#include "services/records/Records.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

class RecordsTest : public LoopTest {
protected:
    std::string Read(const std::string& name) const { return data->Files()->Read(data->Records() / name).value_or(""); }

    TempDir folder;
    std::shared_ptr<DataFolder> data = std::make_shared<DataFolder>(folder.Path());
    std::shared_ptr<Records> records = std::make_shared<Records>(data, data->Files(), clock);
};

TEST_F(RecordsTest, KeepOrderAndTypesAndLoseNothingAtTheQuit) {
    records->Write("product", "event", "first",
                   {{"z", 3}, {"digits", "3"}, {"whole", 3.0}, {"float", 0.1F}, {"flag", true}, {"bad", "\xff"}});
    records->Write("product", "event", "last", {{"list", RecordValue(RecordValue::List{1, "two"})}});
    loop.Stop();
    records.reset();

    EXPECT_EQ(Read("product.jsonl"),
              R"({"time":"2026-03-07T09:00:00Z","call":"event","name":"first",)"
              R"("data":{"z":3,"digits":"3","whole":3.0,"float":0.1,"flag":true,"bad":"�"}})"
              "\n"
              R"({"time":"2026-03-07T09:00:00Z","call":"event","name":"last","data":{"list":[1,"two"]}})"
              "\n");
}

TEST_F(RecordsTest, StayWithinTwoFilesOfBoundedSize) {
    for (int i = 0; i < 9; ++i) {
        records->Write("ads", "show", std::to_string(i), {{"filler", std::string(Records::MostBytes / 3, 'x')}});
        Step();
    }
    EXPECT_EQ(data->Files()->List(data->Records()).size(), 2U);
    EXPECT_LE(Read("ads.old.jsonl").size(), Records::MostBytes);
    EXPECT_NE(Read("ads.jsonl").find(R"("name":"8")"), std::string::npos);
}

TEST_F(RecordsTest, ALineCutShortByAnEarlierRunSwallowsNoNewOne) {
    data->Files()->Write(data->Records() / "push.jsonl", "{\"time\":\"2026-03-07T09:00:00Z\",\"call\":\"regi");
    records->Write("push", "register");
    Step();
    records->Write("push", "open");
    loop.Stop();
    records.reset();

    EXPECT_EQ(Read("push.jsonl"), R"({"time":"2026-03-07T09:00:00Z","call":"regi)"
                                  "\n"
                                  R"({"time":"2026-03-07T09:00:00Z","call":"register","name":"","data":{}})"
                                  "\n"
                                  R"({"time":"2026-03-07T09:00:00.016667Z","call":"open","name":"","data":{}})"
                                  "\n");
}

}  // namespace
}  // namespace quillon

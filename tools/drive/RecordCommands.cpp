// Commands that read and prepare the player record. A path names a value of the save, as in "mProps.Gold",
// "mOnWarSkillIDs.0" or "mCarInfoDic.size".

#include "app/core/GameSettings.h"
#include "config/GeneralTables.h"
#include "drive/Command.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "model/operations/Goods.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "publisher/Kestrum.h"

namespace keld {

namespace {

/// Asking earlier would create a player from tables that are still empty.
UserModel& LoadedRecord(Driver& driver) {
    driver.Until([] { return RunningManager::Instance() != nullptr; }, "the player record");
    return UserModel::Instance();
}

// Steps one name down: by index in a list, by key elsewhere. A name that is no number becomes
// index -1 and so gives null, as does an index past the end. The result points into `parent`,
// which lets Set change the tree in place.
Data* Member(Data& parent, const std::string& name) {
    if (!parent.IsList()) return parent.Find(name);
    const int64_t index = TryParseLong(name).value_or(-1);
    return index >= 0 && index < std::ssize(parent.Items()) ? &parent.Items()[index] : nullptr;
}

/// The value at `path`, spelled as a script spells it: texts bare, all else as JSON, and "absent" for none.
std::string Spell(const DataModel& record, const std::string& path) {
    Data root = ToData(record);
    Data* value = &root;
    for (const std::string& name : SplitText(path, '.')) {
        // Tested before the lookup, so a map entry that is itself called "size" cannot be read.
        if (name == "size" && (value->IsList() || value->IsMap())) return std::to_string(value->Items().size());
        Data* member = Member(*value, name);
        // Only a wrong first name is an error, as it is a misspelled field. Deeper entries may
        // come and go: with no Gold in mProps, "mProps.Gold" is "absent", while "mPrps.Gold"
        // throws.
        if (!member && value == &root) throw DriveError("the record has no field " + name);
        if (!member) return "absent";
        value = member;
    }
    return value->IsText() ? value->Text() : WriteJson(*value);
}

// Whole numbers are compared as such, so that large ones are not rounded by a float. A pair like 3
// and 2.5 is compared as floats, and anything else is unordered.
std::partial_ordering CompareNumbers(const std::string& a, const std::string& b) {
    if (TryParseLong(a) && TryParseLong(b)) return *TryParseLong(a) <=> *TryParseLong(b);
    if (TryParseFloat(a) && TryParseFloat(b)) return *TryParseFloat(a) <=> *TryParseFloat(b);
    return std::partial_ordering::unordered;
}

// Numbers may be equal though spelled differently, and texts are equal only letter by letter. An
// unordered pair fails all four of < <= > >=, so "absent" is neither below nor above 5, but
// "absent != 5" holds.
bool Holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    const auto order = CompareNumbers(actual, expected);
    const bool isEqual = order == 0 || actual == expected;
    if (relation == "=") return isEqual;
    if (relation == "!=") return !isEqual;
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">") return order > 0;
    if (relation == ">=") return order >= 0;
    throw DriveError(relation + " is none of = != < <= > >=");
}

/// A list, a map or null as JSON; anything else is a text, which a field reads by its own type.
Data ParseValue(const std::string& text) {
    return text.starts_with('[') || text.starts_with('{') || text == "null" ? ParseJson(text) : Data::OfText(text);
}

}  // namespace

DRIVE_COMMAND(Record, "record [PATH]", "prints the player record, or a value such as mProps.Gold or mCarInfoDic.size") {
    const DataModel& record = LoadedRecord(driver);
    driver.Out() << (arguments.Count() == 0 ? WriteJson(ToData(record), true) : Spell(record, arguments.Word(0)))
                 << '\n';
}

DRIVE_COMMAND(Expect, "expect PATH [RELATION] VALUE", "checks a value of the record, which may be 'absent'") {
    const std::string actual = Spell(LoadedRecord(driver), arguments.Word(0));
    // A relation needs a value after it, so it is looked for only among three or more arguments.
    // "expect PATH two words" has three as well, but its second starts with no relation sign, and
    // the whole of "two words" is the expected value.
    const bool hasRelation = arguments.Count() > 2 && arguments.Word(1).find_first_of("=!<>") == 0;
    if (!Holds(actual, hasRelation ? arguments.Word(1) : "=", arguments.Rest(hasRelation ? 2 : 1))) {
        throw DriveError("it is " + actual);
    }
}

DRIVE_COMMAND(Set, "set PATH VALUE", "set-up: writes a value or JSON into the record; open screens do not notice") {
    UserModel& user = LoadedRecord(driver);
    Data root = ToData<DataModel>(user);
    const auto path = SplitText(arguments.Word(0), '.');
    Data* parent = &root;
    // Stops one step short: for "mProps.Gold" the parent is mProps, and for a single name it stays
    // the root.
    for (size_t step = 0; parent && step + 1 < path.size(); ++step) parent = Member(*parent, path[step]);
    // The last step must name an entry of a map. A path such as "mOnWarSkillIDs.0" ends in a list
    // and is refused, so a list is written as a whole; passing through a list on the way is
    // allowed.
    if (!parent || !parent->IsMap()) throw DriveError("the path leads into no record or map");
    parent->Set(path.back(), ParseValue(arguments.Rest(1)));

    // Only the one field is read back, and first into a spare record, so that a bad value changes nothing.
    Data change = Data::Map();
    // The field is there: either the walk above went through it or the Set has just written it.
    change.Add(path.front(), *root.Find(path.front()));
    DataModel spare;
    FromData(spare, change);
    FromData<DataModel>(user, change);
    // The value was written past the game's operations, so the record is marked as changed here.
    user.mDataIsChanged = true;
}

DRIVE_COMMAND(Give, "give PROP COUNT", "set-up: grants a prop as a reward does") {
    // Called for its wait alone: the player must exist before anything is granted.
    LoadedRecord(driver);
    if (!StaticDataInterface::Props().GetProps(arguments.Word(0))) throw DriveError("there is no such prop");
    ApiHelper::UpdateProps(arguments.Word(0), arguments.Integer(1), ShowRewardEffectType::None, PropPosType::other, "");
}

DRIVE_COMMAND(SkipTutorial, "skip tutorial", "set-up: marks the tutorial as finished and restarts, into the hub") {
    UserModel& user = LoadedRecord(driver);
    for (const auto* step : StaticDataInterface::Guide().All()) user.AddFinishedGuideGroupID(step->ID);
    // Drops a saved battle, since a record that holds one makes the hub offer to resume it.
    user.UpdateBattleSaveInfo(std::nullopt);
    // Must come before the restart, so that the changes are in the save when the game starts
    // again.
    user.SaveData();
    driver.Restart();
}

DRIVE_COMMAND(Variant, "variant EXPERIMENT NAME",
              "set-up: moves this install to a variant of a remote experiment, such as GrowthScreen Manor, and "
              "restarts") {
    LoadedRecord(driver);
    Kestrum::SetVariant(arguments.Word(0), arguments.Word(1));
    // Reading the variant back is how an unknown experiment or name is noticed, before the
    // restart.
    if (Kestrum::GetVariant(arguments.Word(0)) != arguments.Word(1)) throw DriveError("there is no such variant");
    driver.Restart();
}

DRIVE_COMMAND(Gm, "gm SWITCH",
              "set-up: 'on' or 'off' switches the developer's tools until the game restarts; open screens do not "
              "notice") {
    const std::string state = arguments.Word(0);
    if (state != "on" && state != "off") throw DriveError("say on or off");
    GameSettings::Instance()->SetGMEnable(state == "on");
}

}  // namespace keld

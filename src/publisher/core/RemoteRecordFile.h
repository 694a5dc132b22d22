#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace keld {

/// The remote-configuration and A/B-test service: records by class name.
class Marlix {
public:
    virtual ~Marlix() = default;
    /// Nothing when the service has no such record.
    virtual std::optional<Data> Fetch(std::string_view className) const = 0;
    /// The variant of an experiment that this install is in; empty for an experiment the service does not run.
    virtual std::string Variant(std::string_view /*experiment*/) const { return {}; }
    /// Moves this install to another variant of an experiment; an unknown one is refused with a warning.
    virtual void SetVariant(std::string_view /*experiment*/, const std::string& /*variant*/) {}
};

/// Serves the records of one shipped JSON file. A missing or broken file is logged and holds no record.
///
/// Its "Experiments" split the players: each experiment names its variants, and each variant the record fields that
/// it changes. A new install is put into one variant of each experiment at random, and stays in it; the choice is
/// kept in the preference store, apart from the save, in both of its versions, so that a damaged one never draws it
/// again. It is read from the newest version that holds one of the experiment's variants, and drawn only where neither
/// does.
class RemoteRecordFile : public Marlix {
public:
    static constexpr const char* kPath = "Publisher/RemoteRecords.json";
    static constexpr const char* kExperiments = "Experiments";

    RemoteRecordFile();
    std::optional<Data> Fetch(std::string_view className) const override;
    std::string Variant(std::string_view experiment) const override;
    void SetVariant(std::string_view experiment, const std::string& variant) override;

private:
    /// The variants of an experiment, by name, in the file's order; null for an unknown experiment.
    const Data* VariantsOf(std::string_view experiment) const;
    void AssignVariants();

    Data mRecords;
    /// The variant of each experiment, by experiment.
    std::map<std::string, std::string, std::less<>> mVariants;
};

/// The remote record of the ad-network plugin's context signals.
struct AmbrelConfiguration {
    static constexpr const char* kClassName = "AmbrelConfiguration";

    bool enabled = true;
    int delay = 150;
    /// A secret: set it in the remote records, and show only `MaskedLicenseKey`.
    std::string licenseKey;

    std::string MaskedLicenseKey() const { return licenseKey.empty() ? "" : "********"; }
    void Describe(Fields& fields) { fields("enabled", enabled)("delay", delay)("licenseKey", licenseKey); }
};

}  // namespace keld

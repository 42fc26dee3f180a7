#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One part.
struct DetailSaveData {
    int detailID = 0;
    int detailVersion = 0;
    int colorID = 0;

    bool operator==(const DetailSaveData&) const = default;
};

/// One loose sub-assembly.
struct PremiliniaryData {
    int IDDetail = 0;  ///< Of its base.
    std::vector<DetailSaveData> installedDetail;
    std::vector<DetailSaveData> directlyConnectedDetail;
    std::vector<int> resolutionInstalDetail;

    bool operator==(const PremiliniaryData&) const = default;
};

/// All that is kept of one car. It holds no positions and no fuel.
struct SaveData {
    std::vector<DetailSaveData> instalDetail;            ///< Installed, with all bolts in.
    std::vector<DetailSaveData> resolutionDetail;        ///< May be installed now.
    std::vector<DetailSaveData> waitingScreawingDetail;  ///< On the car, waiting for bolts.
    std::vector<DetailSaveData> interactDetail;          ///< Loose.
    std::vector<PremiliniaryData> premiliniaryDatas;

    bool operator==(const SaveData&) const = default;
};

/// The bytes of a save file, in the [MS-NRBF] format.
std::string EncodeSave(const SaveData& data);
/// Throws DamagedStream (platform/object_stream.h) unless `bytes` hold a SaveData. An absent list reads as empty.
SaveData DecodeSave(std::string_view bytes);

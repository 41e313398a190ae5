// Bytes as an asset-override set's text: the "crcs" list as the set handles it at every
// report, queueing only safe asset names.
#include "services/remote/cRemoteAssetData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cRemoteAssetData set("assets", "assets.dat");
  set.SetData(std::string(reinterpret_cast<const char*>(data), size));
  set.ProcessAssetsJson();
  for (const auto& asset : set.m_AssetsToProcess)
    if (!cRemoteAssetData::IsSafeAssetName(asset.assetName)) std::abort();
  return 0;
}

#pragma once

// What the favourites tests share: a folder of their own, the file's bytes,
// and a list of favourites as short text to compare.

#include "favourites/favourites_file.h"
#include "favourites/favourites_store.h"
#include "sysinfo/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

inline Favourite Fav(std::string name, NameKind kind = NameKind::Male)
{
    return Favourite{std::move(name), kind, std::nullopt};
}

// "男:欧阳明" for each, in order.
inline std::vector<std::string> Names(const std::vector<Favourite> &favourites)
{
    std::vector<std::string> names;
    for (const Favourite &favourite : favourites)
        names.push_back(std::string(KindToken(favourite.kind)) + ":" + favourite.name);
    return names;
}

inline std::filesystem::path FileIn(const TempDir &dir)
{
    return dir.Path() / "favourites.txt";
}

// Every name the file holds now, read without a store.
inline std::vector<std::string> NamesOnDisk(const std::filesystem::path &folder)
{
    return Names(ParseFavourites(ReadFile(folder / "favourites.txt")).favourites);
}

// The names of the files in folder, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(Utf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

inline const std::string kOneFavourite = "velmora-favourites 1\n2026-01-31T08:00:00.000Z\t男\t欧阳明\n";

}  // namespace velmora::testing

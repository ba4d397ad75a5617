// The maker's web domain and address, in one place for the sponsor line, the tray menu and the link.
#pragma once

// A reserved domain until the maker has a site of its own: no click can lead a hall's staff to a stranger.
#define KVINTRA_MAKER_DOMAIN "kvintra.example"
constexpr const char* kMakerDomain = KVINTRA_MAKER_DOMAIN;
constexpr const char* MakerWebAddress = "https://www." KVINTRA_MAKER_DOMAIN "/";
constexpr const char* kSponsorText =
    "Programmet är sponsrat av " KVINTRA_MAKER_DOMAIN ", systemutveckling, hemsidor, m.m";

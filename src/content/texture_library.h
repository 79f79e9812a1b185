#pragma once
// The painters of every picture, one family per file; textures.cpp files them under their names.

#include <string>

#include "content/textures.h"

namespace tf::content {

// Terrain of a hex tile by terrain code 0..5: tex_terrain.cpp
TextureImage PaintTerrain(int terCode);

// Unit counters: tex_counters.cpp
TextureImage PaintFace(int wpn);          // 0, 1 generic side faces; 2..10 the weapons
// The height of a face's smallest lettering (the side's letters or the code) as a share of the face.
float FaceLabelShare(int wpn);
TextureImage PaintBasePlate(int state);   // 0 ready, 1 spent, 2 out of command
// The face's lettering alone, where the face wears it, on a clear sheet.
TextureImage PaintFaceLettering(int wpn);
inline constexpr const char* kBadgeNames[] = {"HQ", "PIN", "PANIC", "XKNOWN", "DECOY"};
TextureImage PaintBadge(const std::string& badge);  // one of kBadgeNames
// A badge's lettering alone, where the badge wears it, on a clear sheet.
TextureImage PaintBadgeLettering(const std::string& badge);
// The height of a badge's lettering as a share of the face it lies on; 0 for a name we have no
// badge for.
float BadgeLabelShare(const std::string& badge);

// Interface pictures: tex_pictures.cpp
TextureImage PaintMissionPicture(int which);  // 0 default, 1 downed helicopter, 2 tunnel
TextureImage PaintLeaderIcon();
TextureImage PaintRadioIcon();
TextureImage PaintPanel();
TextureImage PaintReconView();

// Pictures of the props: tex_props.cpp
TextureImage PaintFlag(bool us);
TextureImage PaintTiger();

}  // namespace tf::content

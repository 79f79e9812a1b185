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
TextureImage PaintBadge(const std::string& badge);  // "HQ", "PIN", "PANIC", "XKNOWN", "DECOY"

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

#pragma once
// Finding a manager component through the scene object that carries its tag.

#include <string>

#include "platform/scene.h"

namespace tf {

template <class T>
T* FindManager(Scene& scene, const std::string& tag, SceneRef& link) {
    SceneObject* obj = scene.FindWithTag(tag);
    link = obj ? obj->Ref() : SceneRef();
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace tf

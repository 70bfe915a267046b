#pragma once

#include <string_view>
#include <vector>

#include "samplehost/Channel.h"
#include "samplehost/Instance.h"
#include "samplehost/Model.h"
#include "samplehost/Parameters.h"
#include "samplehost/Plugin.h"

namespace samplehost {

// One open data file: a plug-in object and the model that it was given. What the plug-in throws, a
// cErrCodeVu or a ToIntMsgVu, passes through. Changes that are not committed are lost.
//
//   DataFile file(plugin, ForAppending(u"run.csv"));
//   file.Channels(file.Groups().at(0)).at(1).Append(std::vector{1.5, 2.5});
//   file.Commit();
class DataFile {
 public:
  DataFile(const Plugin& plugin, std::u16string_view parameters);
  // Ends the program if a handle, or any other reference to the model, outlives the plug-in object.
  ~DataFile();

  std::vector<Instance> Groups();
  std::vector<Channel> Channels(const Instance& group);

  // What is added gets its place in the file at the next commit. If the file has none for it, it
  // becomes invalid there.
  Instance AddGroup(std::u16string_view name);
  Channel AddChannel(const Instance& group, std::u16string_view name, HostDataType type);
  void Commit() { object_->Commit(); }

  // The instances of any entity.
  std::vector<Instance> Instances(std::u16string_view entity);
  Instance Find(std::u16string_view key);
  Instance Create(std::u16string_view entity, Holdrix::IValueSourceVu* initialValues = nullptr);

  // For all other operations.
  Holdrix::plugin::IInterface& Object() { return *object_; }
  Model& GetModel() { return model_; }

 private:
  Instance CreateNamed(std::u16string_view entity, std::u16string_view name);

  Model model_;  // outlives the object
  PluginObjectPtr object_;
};

}  // namespace samplehost

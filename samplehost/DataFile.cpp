/*
 * Opens a plug-in object on a parameter string and lets callers walk and extend its tree of root,
 * groups and channels. Everything goes through object_, which is handed entities of model_ and
 * returns handles that are wrapped as Instance. Relations are set from both ends, one Link call
 * for each direction.
 */
#include "samplehost/DataFile.h"

#include <cstdio>
#include <cstdlib>

using qo::kbl::String;

namespace samplehost {

// If a step throws, the destructor does not run, but object_ still goes before model_ because it
// is declared after it.
DataFile::DataFile(const Plugin& plugin, std::u16string_view parameters)
    : object_(plugin.CreateObject()) {
  object_->SetParameters(String(parameters));
  object_->Open();
  object_->CreateModel(&model_);
}

DataFile::~DataFile() {
  // The object must go first, since the references it holds itself would otherwise be counted as
  // leaks.
  object_.Reset();
  if (model_.CountAllReferences() == 0) return;
  std::fputs("A reference to the model of a closed file was not released.\n", stderr);
  std::abort();
}

// In model form there is no root until the host has created one.
std::vector<Instance> DataFile::Groups() {
  const std::vector<Instance> roots = Instances(u"rvl_root");
  return roots.empty() ? roots : roots.front().Follow(u"channelgroups");
}

std::vector<Channel> DataFile::Channels(const Instance& group) {
  const std::vector<Instance> channels = group.Follow(u"channels");
  return {channels.begin(), channels.end()};
}

// Both join the new instance to the tree last, so that no commit sees a half-built one.

Instance DataFile::AddGroup(std::u16string_view name) {
  // The first group in model form also creates the root; later ones share it.
  const std::vector<Instance> roots = Instances(u"rvl_root");
  const Instance root = roots.empty() ? Create(u"rvl_root") : roots.front();
  Instance group = CreateNamed(u"rvl_channelgroup", name);
  group.Link(u"root", root);
  root.Link(u"channelgroups", group);
  return group;
}

// A channel needs four instances: itself, a submatrix, a local column that ties the two together,
// and the sequence with the values. The type is used twice, for the datatype text, from which
// readers learn it, and for the entity of the sequence.
Channel DataFile::AddChannel(const Instance& group, std::u16string_view name, HostDataType type) {
  Channel channel(CreateNamed(u"rvl_channel", name));
  channel.SetText(u"datatype", DataTypeName(type).View());
  const Instance submatrix = CreateNamed(u"submatrix", name);
  const Instance column = CreateNamed(u"localcolumn", name);
  column.SetText(u"sequence_representation", u"explicit");

  column.Link(u"values", Create(SequenceEntityName(type).View()));
  column.Link(u"submatrix", submatrix);
  column.Link(u"measurement_quantity", channel);
  submatrix.Link(u"local_columns", column);
  submatrix.Link(u"measurement", group);
  channel.Link(u"local_columns", column);
  channel.Link(u"group", group);
  // Until this link, following channels from the group does not lead to the new channel.
  group.Link(u"channels", channel);
  return channel;
}

std::vector<Instance> DataFile::Instances(std::u16string_view entity) {
  Values handles;
  object_->GetInstances(&model_[entity], nullptr, 0, INT32_MAX, handles);
  return Instance::ListOf(*object_, handles);
}

Instance DataFile::Find(std::u16string_view key) {
  Holdrix::IPluginInstanceVu* handle = nullptr;
  object_->GetInstanceByKey(String(key), &handle);
  return {*object_, Adopt(handle)};
}

Instance DataFile::Create(std::u16string_view entity, Holdrix::IValueSourceVu* initialValues) {
  Holdrix::IPluginInstanceVu* handle = nullptr;
  object_->CreateInstance(&model_[entity], initialValues, &handle);
  return {*object_, Adopt(handle)};
}

Instance DataFile::CreateNamed(std::u16string_view entity, std::u16string_view name) {
  Instance instance = Create(entity);
  instance.SetText(u"name", name);
  return instance;
}

}  // namespace samplehost

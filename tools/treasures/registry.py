"""The list of generated models: each world module adds its own with @treasure."""
from voxels import Model

MODELS = []


def treasure(world, name, title):
    def add(build):
        assert all(not (w == world and n == name) for w, n, _, _ in MODELS), (world, name)
        MODELS.append((world, name, title, build))
        return build
    return add


def make(name, title, build):
    model = Model(name, title)
    build(model)
    return model

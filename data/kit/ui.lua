-- The interface kit: `local ui = require "kit/ui"`, then `ui.button "Play" { text = "PLAY" }`.
-- Every widget takes the fields of `UiRect`, `active`, `rotation`, `scale` and `tag` beside its own options,
-- and further components and children as its items. docs/authoring.md has an example.
return merge(
  require "kit/ui/theme",
  require "kit/ui/basics",
  require "kit/ui/controls",
  require "kit/ui/containers"
)

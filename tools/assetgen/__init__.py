"""Asset builders: turn the sources under art/ into the run-time assets under <build>/res/.

Every builder reads a recipe (JSON) or a folder of SVG pictures, writes its outputs below the
build tree's res/ folder and records the files it read (for the build's dependency file) and the
files it wrote (in its stamp, which the placeholder step and the name check read).
"""
